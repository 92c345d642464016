#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The fire-hydrant cabinet on the back wall: a door locked by a keyhole (FireHydrantHole) and
/// the alarm button behind its glass (FireHydrantInput). Back from the keyhole with the key used
/// the door opens by itself (condition 2024); from then on each tap on it opens or shuts it, and
/// inside lie the net and, after the first clear, a bonus cat.
class FireHydrant : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireHydrant.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FireHydrant* create();
    /// Finds the parts and binds their taps; a file missing one of them leaves the cabinet inert.
    bool init() override;
    /// The first refresh after the key was used completes 2024 and opens the door 1 s later; the
    /// door can be operated only once 2024 is complete. The bonus cat hides until the next open().
    void loadLayer() override;

    using ObjectLayer::close;
    /// Shows the door open, with the net until it is taken and the bonus cat during the hunt.
    void open();
    /// Shows the door shut; the net and the cat are hidden.
    void close();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// Whether the file had every part; without them the cabinet shows what it has and does nothing.
    bool hasParts() const { return alarm && net && door && keyhole && bonus; }
    /// Whether the door is drawn open now.
    bool isOpen() const;

    ember::Widget* alarm = nullptr;    // "input": opens the alarm button
    ember::Widget* net = nullptr;      // "item": the pick-up of the net
    ember::Widget* door = nullptr;     // "open": the open door; its opacity is the door's state
    ember::Widget* keyhole = nullptr;  // "key": opens the keyhole
    ember::Widget* bonus = nullptr;
};
