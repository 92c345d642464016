#pragma once

#include <string>

#include "ember/Widget.h"

namespace ember {

/// A text widget; its content size follows the text metrics after every change.
class TextWidget : public Widget {
public:
    static TextWidget* create();
    static TextWidget* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    virtual bool initWithText(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    /// Wrapping area; a width of 0 means no wrapping.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return textArea_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

private:
    void layout();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 10;
    Size textArea_;
    Color4B textColor_ = Color4B::WHITE;
};

}  // namespace ember
