/*
 * Turns a node in a straight line from the rotation it has when the action starts to a fixed one.
 */
#include "ember/RotateTo.h"

#include "ember/Node.h"

namespace ember {

RotateTo* RotateTo::create(double seconds, float degrees) {
    auto* action = new RotateTo(seconds, degrees);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateTo::update(double progress) {
    // The end value is used as it is, free of rounding; from 10 to 50, progress 0.25 gives 20.
    float value =
        progress >= 1 ? to_ : static_cast<float>(from_ + (static_cast<double>(to_) - from_) * progress);
    getTarget()->setRotation(value);
}

}  // namespace ember
