#pragma once

#include "Objects/ObjectLayer.h"

/// A coin-slot close-up that zooms in from the slot; nothing in the game opens it yet.
class CoinInsertLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CoinInsertLayer.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static CoinInsertLayer* create();
    /// The common opening with "CoinInsertLayer.csb", zoomed in from the slot at (200, 450).
    bool init() override;
    /// Nothing to redraw: the slot never changes.
    void loadLayer() override;
    /// Has the game scene pop the top layer 1 s from now.
    void close();
    using ObjectLayer::close;
    /// The coin of the item going in; the slot shows no animation, so nothing runs.
    void runAnimation(ItemManager::ItemType item);
};
