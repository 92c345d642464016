#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the fan corner on the back wall.
class FanView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FanView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FanView* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
