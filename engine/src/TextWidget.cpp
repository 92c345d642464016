/*
 * A widget whose content size follows from its text, font size and text area width. The setters
 * store their value and run layout at once, so the size is current when they return.
 */
#include "ember/TextWidget.h"

#include "ember/Create.h"
#include "ember/TextMetrics.h"

namespace ember {

TextWidget* TextWidget::create() {
    return createWith<TextWidget>();
}

TextWidget* TextWidget::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithInit<TextWidget>(&TextWidget::initWithText, text, fontName, fontSize);
}

bool TextWidget::init() {
    return Widget::init();
}

bool TextWidget::initWithText(const std::string& text, const std::string& fontName, float fontSize) {
    if (!init()) return false;
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    layout();
    return true;
}

void TextWidget::setString(const std::string& text) {
    text_ = text;
    layout();
}

void TextWidget::setFontSize(float size) {
    fontSize_ = size;
    layout();
}

void TextWidget::setTextAreaSize(const Size& size) {
    textArea_ = size;
    layout();
}

void TextWidget::layout() {
    // Only the width of the text area matters, as the wrap limit; its height doesn't limit the
    // result.
    setContentSize(TextMetrics::measure(text_, fontSize_, textArea_.width));
}

}  // namespace ember
