/*
 * A node that starts at window size and, unless overridden, declines touches.
 */
#include "ember/Layer.h"

#include "ember/Create.h"
#include "ember/Stage.h"

namespace ember {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    // Fading the layer leaves the displayed opacity of its children alone.
    setCascadeOpacityEnabled(false);
}

Layer* Layer::create() {
    return createWith<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Stage::getInstance()->getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*) {
    return false;
}
void Layer::onTouchMoved(Touch*) {}
void Layer::onTouchEnded(Touch*) {}
void Layer::onTouchCancelled(Touch*) {}

}  // namespace ember
