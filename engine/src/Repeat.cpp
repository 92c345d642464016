/*
 * Plays an inner action a set number of times, handing the time left over from one round to the
 * next and what remains after the last round to the caller.
 */
#include "ember/Repeat.h"

#include "ember/Log.h"

namespace ember {

Repeat* Repeat::create(Action* action, unsigned times) {
    if (!EMBER_ASSERT(action != nullptr, "Repeat: the action is null")) return nullptr;
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(Action* action, unsigned times)
    : Action(action->getDuration() * times), inner_(action), times_(times) {
    action->setOwner(this);
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    inner_->startWithTarget(target);
}

double Repeat::step(double dt) {
    addElapsed(dt);
    if (times_ == 0) {
        setDone();
        // No round runs, so the whole dt is unused.
        return dt;
    }
    double left = inner_->step(dt);
    while (inner_->isDone()) {
        // The round just played may have stopped this action, and then no other may start.
        if (isStopped()) return 0;
        if (++count_ >= times_) {
            setDone();
            return left;
        }
        inner_->startWithTarget(getTarget());
        // With rounds of 0.3 s and a dt of 0.5, the first leaves 0.2 for the second.
        left = inner_->step(left);
    }
    return 0;
}

}  // namespace ember
