#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the fire-hydrant cabinet on the back wall.
class FireHydrant : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireHydrant.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FireHydrant* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
