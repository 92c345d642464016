#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the window on the left wall, where the grandmother's car arrives.
class Grandmother : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Grandmother.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static Grandmother* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
