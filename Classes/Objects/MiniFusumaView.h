#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the small panel wall on the back wall.
class MiniFusumaView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "MiniFusumaView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static MiniFusumaView* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
