#pragma once

#include "Objects/ObjectLayer.h"

/// The close-up of the TV stand on the front wall.
class TvTable : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TvTable.csb";

    /// A new close-up; the opener adds it as its child. nullptr when the layer base fails.
    static TvTable* create();
    /// The common opening: the scene file with its "front" as the one view, then the fade-in.
    bool init() override;
};
