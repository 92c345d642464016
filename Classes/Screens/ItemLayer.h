#pragma once

#include <functional>
#include <string>

#include "Manager/ItemManager.h"
#include "ember/ImageView.h"

namespace ember {
class Widget;
}  // namespace ember

// The base of item pictures that react in the item close-up: a touchable image view of one item.
class ItemLayer : public ember::ImageView {
public:
    // A touchable picture without an item.
    static ItemLayer* create();
    // The image view's own initialisation, then touch on.
    bool init() override;

    // Runs the callback each time a touch on the widget ends, whether or not a close-up is opening.
    void setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback);
    // The item pictured.
    ItemManager::ItemType getItemType() const { return itemType; }

    // Fades out over 0.5 s, shows the picture and fades back in; after 1 s runs the callback and plays
    // "greate.mp3". Input stays blocked until then.
    void changeTexture(const std::string& file, const std::function<void()>& callback);
    // Adds the node at (0, 0), hidden for its first 0.5 s.
    void setRootNode(ember::Node* node);

protected:
    ItemManager::ItemType itemType = ItemManager::NONE;
};
