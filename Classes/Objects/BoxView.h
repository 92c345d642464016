#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the hanging scroll and its box on the left wall.
class BoxView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BoxView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static BoxView* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
