/*
 * Restarts an inner action whenever it ends, carrying leftover time into the next round. It never
 * marks itself done, so step has no time to hand back.
 */
#include "ember/RepeatForever.h"

#include "ember/Log.h"

namespace ember {

RepeatForever* RepeatForever::create(Action* action) {
    if (!EMBER_ASSERT(action != nullptr, "RepeatForever: the action is null")) return nullptr;
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(Action* action) : Action(FOREVER), inner_(action) {
    action->setOwner(this);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

double RepeatForever::step(double dt) {
    addElapsed(dt);
    double left = inner_->step(dt);
    while (inner_->isDone() && !isStopped()) {
        inner_->startWithTarget(getTarget());
        // Such a round uses up no time, so without the break the loop would not end. The action is
        // already restarted for the next frame.
        if (inner_->getDuration() <= 0) break;  // a zero-length round runs once a frame
        left = inner_->step(left);
    }
    return 0;
}

}  // namespace ember
