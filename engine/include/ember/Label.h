/*
 * Keeps the string, font name, size and colour of a text node; the font name comes in through init
 * and has no setter.
 */
#pragma once

#include <string>

#include "ember/Node.h"

namespace ember {

/// A system-font text node; its content size follows the text metrics. Anchor (0.5, 0.5).
class Label : public Node {
public:
    Label();

    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize);
    virtual bool initWithSystemFont(const std::string& text, const std::string& font, float fontSize);

    void setString(const std::string& text);
    // Refers to the label's own member, so copy it to keep the text beyond the label's life.
    const std::string& getString() const { return text_; }
    const std::string& getSystemFontName() const { return font_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    // Stores the colour without calling layout(), so the content size stays as it was.
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

private:
    void layout();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Color4B textColor_ = Color4B::WHITE;
};

}  // namespace ember
