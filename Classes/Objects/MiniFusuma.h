#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The small sliding door behind the panel wall, holding the second battery. It stays shut and
/// inert until the panel lock is solved; its first opening after that opens the door by itself
/// (condition 2017), and from then on each tap on the door opens or shuts it.
class MiniFusuma : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "MiniFusuma.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static MiniFusuma* create();
    /// Finds the open door and the battery and binds their taps.
    bool init() override;
    /// The first opening after the solve completes 2017 and opens the door 1 s later; the door
    /// can be operated only once 2017 is complete.
    void loadLayer() override;

    using ObjectLayer::close;
    /// Shows the door open, with the battery inside until it is taken.
    void open();
    /// Shows the door shut.
    void close();

    /// Runs every frame from the opening on; nothing to do in it.
    void update(float dt) override;

private:
    /// Whether the door is drawn open now.
    bool isOpen() const;

    ember::Widget* door = nullptr;     // the door's open picture
    ember::Widget* battery = nullptr;  // the pick-up of the second battery
};
