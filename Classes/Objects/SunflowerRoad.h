#pragma once

#include "Objects/ObjectLayer.h"

/// The sunflower road outside: the third incense box lies by the way, and the road leads on to
/// the tree (TreeView).
class SunflowerRoad : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SunflowerRoad.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static SunflowerRoad* create();
    /// Binds the way on and the incense box's pick-up.
    bool init() override;
    /// Nothing to redraw: the incense box's pick-up shows or hides itself.
    void loadLayer() override;

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

    using ObjectLayer::close;
    /// Does nothing: this view never ends by itself.
    void close();
};
