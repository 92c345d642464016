#pragma once

#include "Objects/ClockNeedles.h"
#include "Objects/ObjectLayer.h"
#include "Objects/SlidingPanels.h"

namespace ember {
class Widget;
}  // namespace ember

/// The sliding-door cupboard on the right wall: two panels that open and close on every tap
/// (panel group 3, which the room draws too) and the clock inside, which opens the Clock
/// close-up and shows the clock lock's needles.
class FusumaClock : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FusumaClock.csb";

    /// A new close-up, or nullptr when the layer base fails.
    static FusumaClock* create();
    /// Finds the parts and binds their taps.
    bool init() override;
    /// Draws the needles.
    void loadLayer() override;

private:
    /// Places a panel from the stored state and lets a tap slide it.
    void setupDrawer(ember::Widget* panel);
    /// Stores which panels are open (panel group 3).
    void setFlgs();

    SlidingPanels panels{ProgressManager::FusumaType::CLOCK};
    ClockNeedles needles;
};
