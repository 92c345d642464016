#pragma once

#include <cstdint>

#include "App/BaseLayer.h"
#include "Manager/ItemManager.h"
#include "ember/RefVector.h"
#include "ember/Types.h"
#include "ember/WeakRef.h"

namespace ember {
class Button;
class ImageView;
}  // namespace ember
class Item;
class ItemViewLayer;

/// The item bar in the game scene's header: six slots showing the held items and the menu button.
/// A slot's tag is the item it holds (0 when empty) and its opacity tells its state: 64 not selected,
/// 255 selected, 0 emptied by a removal until the next selection. The first tap on a slot selects its
/// item, the second opens the item's close-up. Reached through ItemManager.
class ItemListLayer : public BaseLayer {
public:
    static constexpr int ITEM_COUNT = 6;
    static constexpr uint8_t OPACITY_IDLE = 64;
    static constexpr uint8_t OPACITY_SELECTED = 255;
    static constexpr uint8_t OPACITY_EMPTIED = 0;

    static ItemListLayer* create();
    /// Loads the bar, takes the size of its picture and fills the slots with the items got and not
    /// used, in table order; fails only when the layer base fails. Missing parts are logged and left out.
    bool init() override;

    /// Marks the item got and saves, even when the bar is full or holds it already; the first empty
    /// slot takes it unless one holds it. With show, and no item close-up open, its close-up opens with
    /// the pick-up sound.
    void addItem(ItemManager::ItemType type, bool show);
    /// Empties the slot holding the item (opacity 0, "black.jpg"); with use the item is marked used up
    /// and saved. Removing the selected item leaves nothing selected.
    void removeItem(ItemManager::ItemType type, bool use);
    /// The selected item, 0 when none.
    ItemManager::ItemType getCurrentItemType() const { return currentItemType; }
    /// The number of slots holding an item; 6 is a full bar.
    int getCurrentItemCount() const;
    /// The position of the slot holding the item, in the bar picture's space; (0, 0) when none does.
    ember::Vec2 getItemPosition(ItemManager::ItemType type) const;
    /// Every slot shows its item's picture again; an empty slot keeps what it shows.
    void loadTexture();
    /// Opens the item's close-up on the current scene layer and remembers it as the bar's.
    void showItemViewLayer(ItemManager::ItemType type);
    /// Shows or hides the slot holding the item; hiding or showing the selected one clears the
    /// selection.
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    /// Nothing to print.
    void output() {}
    /// The slot buttons "item1".."item6" in order (fewer when the scene file lacks some).
    const ember::RefVector<ember::Button>& getItemButtons() const { return itemButtons; }

private:
    /// The item manager's handles, one per row of "Item.csv" in file order.
    void setupItemObjects();
    /// Puts every item got, not used and below the bonus ids into the bar, in file order.
    void setItems();
    /// Attaches the slot's tap handler (again: replaces it).
    void setupItemBtn(int slot);
    /// A tap on a filled slot: selects it, or when it is selected already opens its close-up.
    void showButton(int slot);
    /// The second tap on the selected slot.
    void openSelected(ItemManager::ItemType type);
    /// Adds the file's root, sets the border and finds the slots and the menu under the bar picture.
    void loadBar(ember::Node* root);
    /// The six slots with their pictures, at opacity 64.
    void setupSlots(ember::Node* bar);
    /// The menu button opens the menu on the current scene layer, unless GameManager::isTouch is raised.
    void setupMenu(ember::Node* bar);
    /// The handle of the item; an id outside the table goes to the manager, which logs it.
    Item* itemOf(ItemManager::ItemType type) const;
    /// The slot holding the item, or -1 (also for 0).
    int slotOf(ItemManager::ItemType type) const;
    /// The first empty slot, or -1 when the bar is full.
    int emptySlot() const;
    /// The first slot with the tag, or -1.
    int slotTagged(int tag) const;
    /// The item the slot holds, 0 when empty.
    ItemManager::ItemType typeIn(int slot) const;

    ember::WeakRef<ItemViewLayer> itemViewLayer;  // the close-up the bar opened, while it exists
    ember::Button* menuButton = nullptr;
    ember::RefVector<ember::Button> itemButtons;
    ember::RefVector<ember::ImageView> itemImages;
    ember::RefVector<Item> items;
    ItemManager::ItemType currentItemType = ItemManager::NONE;
};
