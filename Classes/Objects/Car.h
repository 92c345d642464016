#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The grandmother's car seen up close after the first clear: nothing but a bonus cat, whose
/// find closes the view at once.
class Car : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Car.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Car* create();
    /// Binds the cat.
    bool init() override;
    /// Nothing to redraw: the cat's pick-up shows or hides itself.
    void loadLayer() override;

    /// The car's own bonus pick-up: shown after the first clear until found, like the base's;
    /// a tap counts the find at once (no block, no fade time) and then closes the view.
    void setBonusGameItem(BonusListLayer::LocationType location, ember::Widget* widget);

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing; the find closes the view through the game scene.
    void close();
};
