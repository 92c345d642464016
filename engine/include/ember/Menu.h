#pragma once

#include <initializer_list>
#include <vector>

#include "ember/Layer.h"
#include "ember/RefPtr.h"

namespace ember {

class MenuItemImage;
class Touch;
class TouchListener;

/// A layer holding menu items, with its own swallowing one-touch listener: it claims a touch
/// that lands on an enabled, visible item and runs that item's callback when the touch ends
/// on the same item. Positioned by its lower-left corner.
class Menu : public Layer {
public:
    ~Menu() override;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    bool init() override;

    /// The item a touch holds, or nullptr.
    MenuItemImage* getSelectedItem() const { return selected_.get(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    void select(MenuItemImage* item);

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItemImage> selected_;
};

}  // namespace ember
