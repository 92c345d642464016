/*
 * Moves a node by an offset over time while letting other movers act on it too.
 */
#include "ember/MoveBy.h"

#include "ember/Node.h"

namespace ember {

MoveBy* MoveBy::create(double seconds, Vec2 delta) {
    auto* action = new MoveBy(seconds, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(double progress) {
    Node* target = getTarget();
    // Keep what others moved since our last step.
    start_ += target->getPosition() - previous_;
    Vec2 now = progress >= 1 ? start_ + delta_
                             : Vec2(static_cast<float>(start_.x + delta_.x * progress),
                                    static_cast<float>(start_.y + delta_.y * progress));
    target->setPosition(now);
    // From 0 by 10, half way sets 5. If something else moves the node to 7, the start shifts by 2
    // and the end becomes 12.
    previous_ = now;
}

}  // namespace ember
