#pragma once

#include "Objects/ClockNeedles.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The clock in the cupboard: its face opens the clock lock (ClockInput) until the lock is
/// solved; back from the solved lock the lid below opens and shows the screwdriver, and after
/// the first clear a bonus cat. From then on the lid opens and closes on tap.
class Clock : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Clock.csb";

    /// A new close-up, or nullptr when the layer base fails.
    static Clock* create();
    /// Finds the parts and binds their taps; a file missing one of them leaves the clock inert.
    bool init() override;
    /// Plays the reveal once the lock is solved, then shows the face or the lid, and the needles.
    void loadLayer() override;
    /// Opens the lid: the screwdriver until it is taken, the bonus cat after the first clear
    /// until it is found.
    void open();
    /// The closing fade of the close-up itself, as the back button uses it.
    using ObjectLayer::close;
    /// Closes the lid over both.
    void close();

private:
    /// Whether the file had every part; without them the clock shows what it has and does nothing.
    bool hasParts() const { return face && lid && item && bonus; }

    ember::Widget* face = nullptr;
    ember::Widget* lid = nullptr;
    ember::Widget* item = nullptr;
    ember::Widget* bonus = nullptr;
    ClockNeedles needles;
};
