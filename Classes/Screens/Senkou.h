#pragma once

#include "Screens/ItemLayer.h"

// The incense box in the item close-up: a tap opens it, the next closes it. Every close-up starts closed.
class Senkou : public ItemLayer {
public:
    // Not loaded: the box is one picture.
    static constexpr char LAYER_NAME[] = "Senkou.csb";

    static Senkou* createWithItemType(ItemManager::ItemType type);
    // A touchable picture of the item at its natural size, with the toggle on tap.
    bool initWithItemType(ItemManager::ItemType type);
    // Does nothing.
    void alarm() {}
};
