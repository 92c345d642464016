#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The tissue box, opened from the television: the player pulls tissues by dragging them
/// upwards; after the fifth the box goes and the battery lies there. The pulls count for one
/// visit only (counter); the tissue's tag is 1 while a touch that began on it lasts.
class Tissue : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Tissue.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Tissue* create();
    /// Finds the box with its tissues and the battery, and follows the tissue's own touches.
    bool init() override;
    /// The box until the fifth tissue has gone (condition 2008), then the battery until taken.
    void loadLayer() override;

    /// Every touch's start point, from the game scene.
    void touch(ember::Vec2 point) override;
    /// An upward drag that began on the tissue pulls it along, 200 below the finger; past 500
    /// the tissue is pulled out.
    void touchMoved(ember::Vec2 point) override;

    /// One tissue pulled out: the sound, input blocked for 0.5 s, the next one in place 0.3 s
    /// later; the fifth opens the box.
    void useTissue();
    /// The fifth tissue: condition 2008, the box fading out from 1 s, the battery shown at 1 s.
    void open();

    /// Runs every frame from the opening on; nothing to do in it.
    void update(float dt) override;

private:
    /// The tissue back in its place (gone after the fifth), the next one peeking out of the box
    /// while more than one is left.
    void placeNextTissue();

    ember::Widget* box = nullptr;
    ember::Widget* tissue = nullptr;  // under "box"
    ember::Widget* obj = nullptr;     // under "box"
    ember::Widget* item = nullptr;
    ember::Vec2 touchStart;
};
