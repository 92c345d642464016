#pragma once

#include "ember/Layer.h"

namespace ember {
class Scene;
}

/// The starter scene of the engine's project template: a plain layer that shows "MainScene.csb".
class MainScene : public ember::Layer {
public:
    static constexpr const char* LAYER_NAME = "MainScene.csb";

    /// A new plain scene holding a new starter layer.
    static ember::Scene* createScene();
    static MainScene* create();
    /// The plain layer, then the scene file's root (a missing file is logged and left out).
    bool init() override;
};
