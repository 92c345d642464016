#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The exit door on the right wall. A dog sits before it until the altar is lit; then its
/// picture lock opens DoorInput. Back from the solved lock the door slides open, and before the
/// first clear its doorway is the way out: the picture grows, the screen turns white and the
/// clear scene follows. After the first clear a bonus cat hides in the doorway.
class Door : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Door.csb";

    /// A new close-up, or nullptr when the layer base fails.
    static Door* create();
    /// Finds the parts and binds their taps; a file missing one of them leaves the door inert.
    bool init() override;
    /// Plays the reveal once the lock is solved, then shows the dog or the lock.
    void loadLayer() override;
    /// Slides the door open: the doorway shows (the way out until the first clear), and after the
    /// first clear the bonus cat until it is found.
    void open();

private:
    /// Whether the file had every part; without them the door shows what it has and does nothing.
    bool hasParts() const { return doorway && door && dog && input && bonus; }
    /// One bark, then the dog rests a second.
    void bark();
    /// The way out: the picture grows over 5 s, the screen turns white from 1 s, and at 5 s
    /// the clear scene is asked for with a 2-s fade. Input stays blocked until then.
    void escape();

    ember::Widget* doorway = nullptr;
    ember::Widget* door = nullptr;
    ember::Widget* dog = nullptr;
    ember::Widget* input = nullptr;
    ember::Widget* bonus = nullptr;
};
