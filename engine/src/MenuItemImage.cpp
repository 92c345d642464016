/*
 * A button with a normal and a selected picture that runs a callback when activated. Its size, and
 * so its touch area, comes from the normal picture.
 */
#include "ember/MenuItemImage.h"

#include "ember/Create.h"
#include "ember/PictureManifest.h"
#include "ember/RefPtr.h"

namespace ember {

MenuItemImage::MenuItemImage() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return createWithInit<MenuItemImage>(&MenuItemImage::initWithFiles, normal, selected,
                                         std::move(callback));
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected, Callback callback) {
    if (!Node::init()) return false;
    normal_ = normal;
    selected_ = selected;
    callback_ = std::move(callback);
    setContentSize(PictureManifest::getInstance()->sizeOf(normal));
    return true;
}

bool MenuItemImage::hitTest(Vec2 worldPoint) const {
    const Size& size = getContentSize();
    // The point is brought into the item's own space, so an upright box is enough even when the
    // item is turned or scaled.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item from its menu; this reference keeps it alive until the
    // callback returns.
    RefPtr<MenuItemImage> hold(this);
    // Runs a copy, so the callback may replace the stored one while it is running.
    Callback callback = callback_;
    callback(this);
}

}  // namespace ember
