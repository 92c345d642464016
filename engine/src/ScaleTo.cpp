/*
 * Scales a node on both axes from the scale it has when the action starts to fixed end values, at
 * an even pace.
 */
#include "ember/ScaleTo.h"

#include "ember/Node.h"

namespace ember {

namespace {
float lerp(float from, float to, double progress) {
    // Computed in double, and the end returns the target itself so that no rounding error stays on
    // the node; from 1 to 3, progress 0.5 gives 2.
    return progress >= 1 ? to : static_cast<float>(from + (static_cast<double>(to) - from) * progress);
}
}  // namespace

ScaleTo* ScaleTo::create(double seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(double seconds, float scaleX, float scaleY) {
    auto* action = new ScaleTo(seconds, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(double progress) {
    getTarget()->setScaleX(lerp(fromX_, toX_, progress));
    getTarget()->setScaleY(lerp(fromY_, toY_, progress));
}

}  // namespace ember
