#pragma once

#include <string>

#include "ember/Node.h"
#include "ember/RefMap.h"
#include "ember/RefVector.h"
#include "ember/Types.h"

class Item;
class ItemListLayer;

// The catalogue of the items of "Item.csv" with their pictures, and the one way into the item bar of the
// game scene: every bar operation here finds the bar afresh and forwards to it.
class ItemManager : public ember::Node {
public:
    // The items, the rows of "Item.csv"; 0 is no item. Named after the item, or after where it lies.
    enum ItemType : int {
        NONE = 0,
        BATTERY_1 = 1001,
        BATTERY_2 = 1002,
        CASSETE_1 = 1003,
        CASSETE_2 = 1004,
        MISER = 1005,
        UNUSED = 1006,
        KOKESHI = 1007,
        INSENCE_STICKER_1 = 1008,
        INSENCE_STICKER_2 = 1009,
        INSENCE_STICKER_3 = 1010,
        NET = 1011,
        CUTTER = 1012,
        KEY = 1013,
        PAPER = 1014,
        HAMMER = 1015,
        MATCH = 1016,
        KNIFE = 1017,
        DRIVER = 1018,
        BONUS_BOX_VIEW = 1101,
        BONUS_CAR = 1102,
        BONUS_CLOCK = 1103,
        BONUS_DOOR = 1104,
        BONUS_MINI_FUSUMA_VIEW = 1105,
        BONUS_FIRE_HYDRANT = 1106,
        BONUS_KOKESHI_SHELF = 1107,
        BONUS_TREE_EX = 1108,
    };

    // Item pictures, found through the resource search paths.
    struct fileName {
        static constexpr char BONUS[] = "bonus.jpg";
        static constexpr char BATTERY[] = "battery.jpg";
        static constexpr char CASSETE1[] = "cassete1.jpg";
        static constexpr char CASSETE2[] = "cassete2.jpg";
        static constexpr char MISER[] = "miser.jpg";
        // Not read by the game.
        static constexpr char HOBBY[] = "hobby.jpg";
        static constexpr char KOKESHI[] = "kokeshi.jpg";
        static constexpr char INSENCE_STICKER_CLOSE[] = "senkou_close.jpg";
        // The incense box opened in its close-up.
        static constexpr char INSENCE_STICKER_OPEN[] = "senkou_open.jpg";
        static constexpr char NET[] = "net.jpg";
        static constexpr char CUTTER[] = "cutter.jpg";
        static constexpr char KEY[] = "key.jpg";
        static constexpr char PAPER[] = "paper.jpg";
        static constexpr char HAMMER[] = "hammer.jpg";
        static constexpr char MATCH[] = "match.jpg";
        static constexpr char KNIFE[] = "knife.jpg";
        static constexpr char DRIVER[] = "driver.jpg";
    };

    // The one manager, created on first use with one handle per row of "Item.csv".
    static ItemManager* getInstance();
    // Tests only: drops the manager so the next getInstance reads the table afresh.
    static void destroyInstance();

    // Reads one handle per row of "Item.csv", in file order.
    bool init() override;

    // The item of that id; an id the table does not hold at its place is logged and answered by a handle
    // of that id, which reads as the table says (a missing row as got and used).
    Item* getItem(ItemType type);
    // The handles read by init, one per row of "Item.csv" in file order.
    const ember::RefVector<Item>& getItems() const { return items; }
    // The picture of an item: "" for 0, "bonus.jpg" for any id without a picture of its own.
    static std::string getItemFileName(ItemType type);

    // Item bar operations. Without a game scene as the current scene layer (an old layer's delayed call
    // during a fade) each logs and does nothing; the queries then answer 0 or (0, 0).

    // Marks the item got and saves; the bar takes it unless held or full and opens its close-up.
    void addItem(ItemType type);
    // Empties the item's slot, marks the item used up and saves.
    void removeItem(ItemType type);
    // Empties the item's slot only.
    void removeForItemListLayer(ItemType type);
    // The selected item, 0 when none.
    ItemType getCurrentItemType();
    // The number of held items; 6 is a full bar.
    int getCurrentItemCount();
    // The position of the slot holding the item, in the bar's coordinates; (0, 0) when none holds it.
    ember::Vec2 getItemPosition(ItemType type);
    // Redraws the slots' pictures.
    void loadTexture();
    // Shows or hides the slot holding the item.
    void setVisible(ItemType type, bool visible);
    using ember::Node::setVisible;
    // Opens the item's close-up from the bar.
    void showItemViewLayer(ItemType type);
    // The bar's debug print, which prints nothing.
    void output();

private:
    // The game scene's item bar, or nullptr (logged with the operation's name).
    static ItemListLayer* getItemListLayer(const char* operation);

    ember::RefVector<Item> items;
    ember::RefMap<Item> strayItems;  // handles for ids that have no row at their place
};
