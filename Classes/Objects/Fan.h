#pragma once

#include "Objects/FanBlades.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class ImageView;
class Widget;
}  // namespace ember

/// The electric fan, opened from the fan corner. While the power is on (condition 2026) its
/// blades turn with the key tied to them; the cutter, selected and used on the key, cuts it
/// free and the key goes into the item bar. The cutter stays.
class Fan : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Fan.csb";
    /// The blade frames once the key is got, and with the key on the blades.
    static constexpr FanBlades::Frames FILENAME{"fan_fan1.jpg", "fan_fan2.jpg", "fan_fan3.jpg"};
    static constexpr FanBlades::Frames FILENAME_KEY{"fan_fan_key1.jpg", "fan_fan_key2.jpg",
                                                    "fan_fan_key3.jpg"};

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Fan* create();
    /// Finds the fan and the key and binds the key's tap.
    bool init() override;
    /// With the power on the key shows until it is got and the blades turn; with it off the
    /// fan stands still.
    void loadLayer() override;

    /// Starts the blades from the current frame.
    void fan();
    /// The widget shows while the item is not got; a tap with the cutter selected while the
    /// power is on cuts the item free and adds it to the bar, or with a full bar shows the
    /// full-bar popup and leaves the item where it is.
    void setItemEvent(ItemManager::ItemType itemType, ember::Widget* widget);

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// The cut: the cut-in and the scissors, and after 3 s the item in the bar and input free.
    void cut(ItemManager::ItemType itemType, ember::Widget& widget);

    ember::ImageView* picture = nullptr;  // "fan": the picture the blades repaint
    ember::Widget* key = nullptr;
};
