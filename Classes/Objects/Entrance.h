#pragma once

#include "Objects/ObjectLayer.h"

/// The way out past the car: the house entrance, whose path leads on to the sunflower road.
class Entrance : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Entrance.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Entrance* create();
    /// Binds the path to SunflowerRoad.
    bool init() override;
    /// Nothing to redraw: the entrance never changes.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();
};
