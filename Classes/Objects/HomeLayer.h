#pragma once

#include "Objects/ObjectLayer.h"

/// The room: the bottom of the game scene's layer stack, four walls wide, with the walls
/// "front", "right", "back" and "left" as its views (the front one shown first).
class HomeLayer : public ObjectLayer {
public:
    /// The room's scene file.
    static constexpr const char* LAYER_NAME = "HomeLayer.csb";

    /// A new room, or nullptr when the layer base fails.
    static HomeLayer* create();
    /// Loads the walls; a missing file or wall is logged and leaves the room without it.
    bool init() override;
};
