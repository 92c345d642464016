/*
 * Drives an inner action with eased progress, slow at both ends for rates above 1.
 */
#include "ember/EaseInOut.h"

#include <cmath>

#include "ember/Log.h"

namespace ember {

EaseInOut* EaseInOut::create(Action* action, float rate) {
    if (!EMBER_ASSERT(action != nullptr, "EaseInOut: the action is null")) return nullptr;
    auto* ease = new EaseInOut(action, rate);
    ease->autorelease();
    return ease;
}

EaseInOut::EaseInOut(Action* action, float rate)
    : Action(action->getDuration()), inner_(action), rate_(rate) {
    // Lets the inner action's isStopped() see a stop of this wrapper.
    action->setOwner(this);
}

void EaseInOut::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseInOut::update(double progress) {
    if (progress >= 1) {
        inner_->update(1.0);
        return;
    }
    double eased =
        progress < 0.5 ? 0.5 * std::pow(2 * progress, rate_) : 1 - 0.5 * std::pow(2 - 2 * progress, rate_);
    inner_->update(eased);
}

}  // namespace ember
