#pragma once

#include <string>

#include "ember/Widget.h"

namespace ember {

class EditBoxDelegate;

/// A single-line edit box. Tapping it (or openKeyboard) starts editing; tests type with
/// typeText and end with finishEditing. Touch is on by default.
class EditBox : public Widget {
public:
    /// An edit box of a size with a nine-slice background picture name.
    static EditBox* create(const Size& size, const std::string& backgroundFile);
    virtual bool initWithSize(const Size& size, const std::string& backgroundFile);

    const std::string& getBackgroundFile() const { return background_; }
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    /// Maximum length in code points; 0 or less means none.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(Color4B color) { fontColor_ = color; }
    Color4B getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(Color4B color) { placeholderColor_ = color; }
    Color4B getPlaceholderFontColor() const { return placeholderColor_; }
    /// The delegate is not owned.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    /// Opens the text input and reports "began" (nothing when already editing).
    void openKeyboard();
    bool isEditing() const { return editing_; }
    /// Test hook: appends text as typed, cut to the maximum length, and reports "text changed".
    void typeText(const std::string& text);
    /// Test hook: closes the input, reporting "ended" and then "return".
    void finishEditing();
    /// The edit box being edited now, or nullptr.
    static EditBox* getEditing();

protected:
    void onWidgetTouchEnded(Touch* touch) override;

private:
    std::string background_;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    float fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B(127, 127, 127, 255);
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace ember
