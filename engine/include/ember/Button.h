#pragma once

#include <string>

#include "ember/Widget.h"

namespace ember {

/// A widget with a title text and normal, pressed and disabled picture names.
class Button : public Widget {
public:
    static Button* create();
    /// A button of the normal picture's natural size.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    virtual bool initWithTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled);

    /// Sets the picture names (empty names keep the old ones).
    void loadTextures(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "");
    const std::string& getNormalFile() const { return normal_; }
    const std::string& getPressedFile() const { return pressed_; }
    const std::string& getDisabledFile() const { return disabled_; }

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& getTitleText() const { return title_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(Color3B color) { titleColor_ = color; }
    Color3B getTitleColor() const { return titleColor_; }

private:
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    std::string title_;
    float titleFontSize_ = 14;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace ember
