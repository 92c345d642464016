#pragma once

#include "Objects/ObjectLayer.h"

/// The keyhole of the fire-hydrant cabinet. The key, selected and used on it, turns in a cut-in
/// and is used up; the view then ends by itself, and the cabinet beneath opens its door.
class FireHydrantHole : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireHydrantHole.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FireHydrantHole* create();
    /// Binds the keyhole's tap.
    bool init() override;
    /// Nothing to redraw: the keyhole looks the same until the key turns in it.
    void loadLayer() override;

    using ObjectLayer::close;
    /// Pops the view at once.
    void close();

    /// Nothing to do frame by frame; the hook is not scheduled.
    void update(float dt) override;

private:
    /// With the key selected: the key is used, the cut-in plays and 5 s later the view ends.
    void useKey();
};
