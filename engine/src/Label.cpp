/*
 * A text node that measures itself again on each change of text or font size, so its content size
 * follows what it holds.
 */
#include "ember/Label.h"

#include "ember/Create.h"
#include "ember/TextMetrics.h"

namespace ember {

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize) {
    return createWithInit<Label>(&Label::initWithSystemFont, text, font, fontSize);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float fontSize) {
    if (!Node::init()) return false;
    // Sets the fields directly and not through the setters, so the text is measured once.
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    layout();
}

void Label::setSystemFontSize(float size) {
    fontSize_ = size;
    layout();
}

// The font name plays no part in the measured size.
void Label::layout() {
    setContentSize(TextMetrics::measure(text_, fontSize_));
}

}  // namespace ember
