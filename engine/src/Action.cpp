/*
 * Adds up time and hands update() a progress value that ends at exactly 1.0.
 */
#include "ember/Action.h"

namespace ember {

void Action::startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
}

double Action::step(double dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        update(1.0);
        done_ = true;
        // Time past the end: duration 1.0, elapsed 1.25 returns 0.25.
        return elapsed_ - duration_;
    }
    update(elapsed_ / duration_);
    return 0;
}

void Action::update(double) {}

bool Action::isStopped() const {
    // A wrapped action also counts as stopped when its wrapper is.
    for (const Action* a = this; a; a = a->owner_) {
        if (a->stopped_) return true;
    }
    return false;
}

}  // namespace ember
