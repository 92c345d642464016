#pragma once

#include "App/BaseLayer.h"

namespace ember {
class ImageView;
}

/// The bonus counter in the game scene's header: a picture of the number of bonus items found,
/// shown once the game has been cleared. The bonus pick-ups of the close-ups count their finds here.
class BonusListLayer : public BaseLayer {
public:
    /// The hiding places of the bonus items; each value is the id of the item hidden there.
    enum LocationType : int {
        BOX_VIEW = 1101,
        CAR = 1102,
        CLOCK = 1103,
        DOOR = 1104,
        MINI_FUSUMA_VIEW = 1105,
        FIRE_HYDRANT = 1106,
        KOKESHI_SHELF = 1107,
        TREE_EX = 1108,
    };
    /// The number of bonus items: getGingerCount() reaches it when every one is found.
    static constexpr int GINGER_COUNT = 8;

    static BonusListLayer* create();
    /// Loads the counter for the current count, visible only once the game has been cleared; fails
    /// only when the layer base fails. Missing parts are logged and left out.
    bool init() override;

    /// The number of bonus items (ids from 1101) that count as got.
    static int getGingerCount();
    /// The bonus item of the location becomes got, every table is saved and the counter shows the
    /// new count.
    void addGinger(LocationType location);

private:
    /// The counter picture shows the current count.
    void showCount();

    ember::ImageView* label = nullptr;
};
