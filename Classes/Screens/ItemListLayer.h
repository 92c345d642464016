#pragma once

#include "App/BaseLayer.h"

/// The item bar in the game scene's header: the bar's picture with the item slots and the menu
/// button. The slots and their selection come with the item work; for now it shows the bar.
class ItemListLayer : public BaseLayer {
public:
    static ItemListLayer* create();
    /// Loads the bar and takes the size of its picture; fails only when the layer base fails.
    bool init() override;
};
