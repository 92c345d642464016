#pragma once

#include <functional>
#include <string>

#include "ember/Node.h"

namespace ember {

/// A tappable menu entry with a normal and a pressed picture name, of the normal picture's
/// natural size. Anchor (0.5, 0.5). It may have children.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    MenuItemImage();

    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
    virtual bool initWithFiles(const std::string& normal, const std::string& selected, Callback callback);

    const std::string& getNormalFile() const { return normal_; }
    const std::string& getSelectedFile() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// True while a touch holds it (the pressed picture shows).
    bool isSelected() const { return pressed_; }
    void setSelected(bool selected) { pressed_ = selected; }
    /// Whether a world point lies on the item, edges included.
    bool hitTest(Vec2 worldPoint) const;
    /// Runs the callback (the item stays alive during the call).
    void activate();

private:
    std::string normal_;
    std::string selected_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace ember
