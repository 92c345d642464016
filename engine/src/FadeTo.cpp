/*
 * Moves a node's opacity in a straight line to a target value.
 */
#include "ember/FadeTo.h"

#include "ember/Node.h"

namespace ember {

FadeTo* FadeTo::create(double seconds, uint8_t opacity) {
    auto* action = new FadeTo(seconds, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Read at the start, not at creation, so the fade follows earlier changes.
    from_ = target->getOpacity();
}

void FadeTo::update(double progress) {
    if (progress >= 1) {
        getTarget()->setOpacity(to_);
        return;
    }
    double value = from_ + (static_cast<double>(to_) - from_) * progress;
    // Fractions are cut off: 0 to 255 at 0.5 gives 127.
    getTarget()->setOpacity(static_cast<uint8_t>(static_cast<int>(value)));
}

}  // namespace ember
