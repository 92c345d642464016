#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The close-up of the window on the left wall, where the grandmother's car arrives. The incense
/// on the sill shows its full picture; once the alarm has called the car, the car is the way
/// outside (Entrance), and after the first clear it also hides a bonus cat (Car).
class Grandmother : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Grandmother.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Grandmother* create();
    /// Finds the parts and binds the taps on the incense, the car and the cat's hiding place.
    bool init() override;
    /// The window until the altar is lit, the car once the alarm has called it, and the way to
    /// the cat from the first clear until it is found.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();

private:
    ember::Widget* open = nullptr;
    ember::Widget* car = nullptr;
    ember::Widget* bonus = nullptr;
};
