#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the wind chimes on the front wall.
class FurinView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FurinView.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static FurinView* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
