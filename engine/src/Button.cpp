/*
 * Stores three picture names for a button on top of Widget. Creation takes the content size from
 * the normal picture, if one is named; calling loadTextures() later changes names but not the
 * size.
 */
#include "ember/Button.h"

#include "ember/Create.h"
#include "ember/PictureManifest.h"

namespace ember {

Button* Button::create() {
    return createWith<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return createWithInit<Button>(&Button::initWithTextures, normal, pressed, disabled);
}

bool Button::init() {
    return Widget::init();
}

bool Button::initWithTextures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    if (!normal.empty()) setContentSize(PictureManifest::getInstance()->sizeOf(normal));
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    // An empty name keeps the earlier picture, so one state can be replaced without repeating the
    // others.
    if (!normal.empty()) normal_ = normal;
    if (!pressed.empty()) pressed_ = pressed;
    if (!disabled.empty()) disabled_ = disabled;
}

}  // namespace ember
