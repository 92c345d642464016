/*
 * Builds a layer whose RGBA colour is stored as the node's colour and opacity, and getColor4B()
 * joins them again. A later setOpacity() therefore changes the alpha it returns.
 */
#include "ember/ColorLayer.h"

#include "ember/Create.h"

namespace ember {

ColorLayer* ColorLayer::create() {
    return createWith<ColorLayer>();
}

ColorLayer* ColorLayer::create(Color4B color) {
    // The cast picks one of the two initWithColor() overloads.
    return createWithInit<ColorLayer>(static_cast<bool (ColorLayer::*)(Color4B)>(&ColorLayer::initWithColor),
                                      color);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    return createWithInit<ColorLayer>(
        static_cast<bool (ColorLayer::*)(Color4B, float, float)>(&ColorLayer::initWithColor), color, width,
        height);
}

bool ColorLayer::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool ColorLayer::initWithColor(Color4B color) {
    // Calls the base init() by name, because this class's init() calls back into this method and
    // would recurse.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

bool ColorLayer::initWithColor(Color4B color, float width, float height) {
    if (!initWithColor(color)) return false;
    setContentSize(Size(width, height));
    return true;
}

Color4B ColorLayer::getColor4B() const {
    return Color4B(getColor(), getOpacity());
}

}  // namespace ember
