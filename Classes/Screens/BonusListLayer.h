#pragma once

#include "App/BaseLayer.h"

/// The bonus counter in the game scene's header: a picture of the number of bonus items found,
/// shown once the game has been cleared. Counting a find comes with the bonus work.
class BonusListLayer : public BaseLayer {
public:
    static BonusListLayer* create();
    /// Loads the counter for the current count; fails only when the layer base fails.
    bool init() override;

    /// The number of bonus items (ids from 1101) that count as got.
    static int getGingerCount();
};
