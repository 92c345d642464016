/*
 * Plays its steps one after another on one target, handing the time a finished step didn't use to
 * the next within the same call. Its duration is the sum of theirs, taken at construction.
 */
#include "ember/Sequence.h"

#include "ember/Log.h"

namespace ember {

Sequence* Sequence::create(std::initializer_list<Action*> steps) {
    return create(std::vector<Action*>(steps));
}

Sequence* Sequence::create(const std::vector<Action*>& steps) {
    auto* action = new Sequence(steps);
    action->autorelease();
    return action;
}

Sequence::Sequence(const std::vector<Action*>& steps) {
    double total = 0;
    for (Action* step : steps) {
        if (!EMBER_ASSERT(step != nullptr, "Sequence: a step is null; skipped")) continue;
        step->setOwner(this);
        steps_.emplace_back(step);
        total += step->getDuration();
    }
    setDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    if (!steps_.empty()) steps_[0]->startWithTarget(target);
}

double Sequence::step(double dt) {
    addElapsed(dt);
    double left = dt;
    while (current_ < steps_.size()) {
        Action* now = steps_[current_].get();
        // With steps of 0.25 and 0.5, a dt of 0.375 ends the first and leaves 0.125 for the
        // second.
        left = now->step(left);
        if (isStopped()) return 0;  // a step stopped us (or our holder)
        if (!now->isDone()) return 0;
        if (++current_ < steps_.size()) steps_[current_]->startWithTarget(getTarget());
    }
    // Also reached at once when there are no steps; all of dt is then returned.
    setDone();
    return left;
}

}  // namespace ember
