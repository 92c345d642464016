#pragma once

#include <vector>

#include "Objects/IncenseStick.h"
#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The house altar on the back wall, shut by a three-dial lock (AltarInput), with the incense
/// table before it (IncenseSticker). It shows the sticks placed and lit at the table. Back from
/// the solved lock its doors fade open (condition 2018); the first time the altar is open and
/// the match has been used up on the sticks, the picture inside opens by itself.
class AltarView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "AltarView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static AltarView* create();
    /// Finds the open altar, the table, the lock and the three sticks, and binds the taps.
    bool init() override;
    /// Draws the doors, the lock and the sticks, and plays the doors' and the picture's reveals.
    void loadLayer() override;
    /// Fades the open altar in over 1 s.
    void open();
    /// Opens the picture inside after the given seconds.
    void goPicture(float seconds);

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// Whether the picture is still to be seen with the sticks burnt.
    static bool pictureWaits();

    ember::Widget* altar = nullptr;  // the open altar, transparent while shut
    ember::Widget* table = nullptr;
    ember::Widget* input = nullptr;
    std::vector<IncenseStick> sticks;
};
