#pragma once

#include "App/BaseLayer.h"
#include "Manager/ItemManager.h"

namespace ember {
class ImageView;
}  // namespace ember

// The item close-up: an enlarged picture of one item in a frame that pops in over the room and flies back
// into the item's slot when closed. It leaves the top 200 points free, so the item bar stays usable, and
// keeps GameManager's item-view flag raised while it exists.
class ItemViewLayer : public BaseLayer {
public:
    // A close-up of the item, released at the end of the frame unless the caller adds it to the current
    // scene layer; nullptr when the layer base fails.
    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);

    ItemViewLayer();
    ~ItemViewLayer() override;

    // Builds the close-up and starts its pop-in; false only when the layer base fails. Without its frame
    // or close button it is logged and leaves its parent on its first frame.
    bool initWithItemType(ItemManager::ItemType type);
    // The picture: an incense box that opens on tap for the three boxes, a plain picture otherwise.
    ember::ImageView* createItem(ItemManager::ItemType type);
    // Flies into the item's slot while shrinking to nothing in 0.2 s, then leaves its parent; an item used
    // up meanwhile leaves the bar.
    void close();
    // The item shown.
    ItemManager::ItemType getItemType() const { return itemType; }

private:
    // Runs the frame's fade-in and its scale 0.8 -> 1.05 -> 1.0.
    void popIn();
    // Removes the close-up from its parent on its first frame.
    void leaveAtOnce();
    // The type whose slot the close-up flies to.
    ItemManager::ItemType flightType() const;

    ItemManager::ItemType itemType = ItemManager::NONE;
    ember::ImageView* content = nullptr;
    ember::ImageView* frame = nullptr;
};
