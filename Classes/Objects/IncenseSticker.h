#pragma once

#include <vector>

#include "Objects/IncenseStick.h"
#include "Objects/ObjectLayer.h"
#include "ember/Particle.h"
#include "ember/WeakRef.h"

namespace ember {
class Widget;
}  // namespace ember

/// The incense holder on the altar table, for three sticks. Each incense box, selected and used
/// on any stick, places its own stick; the match lights a placed stick. Lighting the last one
/// uses the match up, and with the altar already open the view then ends by itself so that the
/// altar can show the picture inside.
class IncenseSticker : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "IncenseSticker.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static IncenseSticker* create();
    /// Draws the three sticks and binds their taps, and finds the match with its flame.
    bool init() override;
    /// Completes 2037 once all three boxes are used; the sticks draw themselves.
    void loadLayer() override;

    /// Whether all three sticks are lit (2021, 2022 and 2023).
    static bool isAllFire();
    /// Whether an incense box is selected.
    static bool canAdd();

    using ObjectLayer::close;
    /// Ends the view by itself: a 10.5 s touch blocker, and the pop after 4 s.
    void close();

    /// Runs every frame from the opening on; nothing to do in it.
    void update(float dt) override;

private:
    /// Draws stick `number` from its box and condition and binds its tap.
    void setupIncenseSticker(int number);
    /// A stick's tap: the match lights it when placed and unlit; a selected box places its own
    /// stick, whichever was tapped.
    void tapStick(const IncenseStick& stick);
    /// Places the stick of the selected box: it fades in and the box is used up.
    void addStick();
    /// Lights the stick: the match burns at it, its fire fades in, its smoke follows.
    void fire(const IncenseStick& stick);
    void showFlame(bool shown) const;

    ember::Widget* match = nullptr;
    ember::WeakRef<ember::Particle> flame;  // the match's particle; it may remove itself
    std::vector<IncenseStick> sticks;       // stick n at n - 1
};
