#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The wall socket behind its cover, opened from the fan corner. Its code lock (ConcentInput,
/// condition 2031) opens the cover; then the plug, dragged into the socket, switches the power
/// on (condition 2026) and the view ends by itself. The plug follows the finger 50 points below
/// it and springs back to its rest place when let go.
class Concent : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Concent.csb";
    /// Where the plug rests, in the view's coordinates.
    static constexpr ember::Vec2 REST{250, 190};

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Concent* create();
    /// Finds the parts, draws them from the power and the lock, binds the lock's tap and the
    /// plug's drag; then the fade-in (no refresh here).
    bool init() override;
    /// Back from the solved lock: the lock's tap target goes and the cover fades away.
    void loadLayer() override;

    /// Keep the latest touch point as the plug's place: 50 points below, never right of x 600.
    void touch(ember::Vec2 point) override;
    void touchMoved(ember::Vec2 point) override;

    /// Lets the plug follow its own touches.
    void setupCable();
    /// Whether the plug now sits in the socket window and may connect: the lock solved, the
    /// power still off.
    bool canInput() const;
    /// Switches the power on: the cable shows, 2026 is complete and 1.5 s later close().
    void connect();
    /// Puts the plug back at its rest place.
    void cancel();

    using ObjectLayer::close;
    /// Ends the view by itself: a 1.5 s touch blocker and the pop after 1 s.
    void close();

private:
    /// Whether the file had every part.
    bool hasParts() const { return plug && cable && cover && lock; }
    /// One touch event on the plug.
    void touchPlug(ember::Widget::TouchEventType type);

    ember::Widget* plug = nullptr;   // "concent": dragged by the player
    ember::Widget* cable = nullptr;  // "input": the plugged-in cable
    ember::Widget* cover = nullptr;  // "btn": the socket's cover
    ember::Widget* lock = nullptr;   // "obj": opens the code lock
    ember::Vec2 touchPoint;          // where the plug goes: the latest touch, as kept
};
