/*
 * Moves a node in a straight line from where it stands at the start to a fixed point.
 */
#include "ember/MoveTo.h"

#include "ember/Node.h"

namespace ember {

MoveTo* MoveTo::create(double seconds, Vec2 position) {
    auto* action = new MoveTo(seconds, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    from_ = target->getPosition();
}

void MoveTo::update(double progress) {
    // Sets the target itself, so rounding cannot leave the node just beside it.
    if (progress >= 1) {
        getTarget()->setPosition(to_);
        return;
    }
    getTarget()->setPosition(
        Vec2(static_cast<float>(from_.x + (static_cast<double>(to_.x) - from_.x) * progress),
             static_cast<float>(from_.y + (static_cast<double>(to_.y) - from_.y) * progress)));
}

}  // namespace ember
