#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Manager/SceneManager.h"

namespace ember {
class Node;
class Scene;
}  // namespace ember
namespace Vantor {
class Scene;
}
class GameScene;
class ObjectLayer;

namespace sumiro {

/// What the player sees: the running scene, the game's current scene layer and, in the game
/// scene, its stack of close-up layers.
class Screen {
public:
    /// The scene that runs (the incoming one during a fade), or nullptr.
    static ember::Scene* runningScene();
    /// The game's current scene layer, or nullptr before launch.
    static Vantor::Scene* sceneLayer();
    /// The current scene layer when it is the game scene, else nullptr.
    static GameScene* gameScene();
    /// The game scene's layer stack, bottom first; empty outside the game scene.
    static std::vector<ObjectLayer*> layerStack();
    /// The top of the layer stack, or nullptr.
    static ObjectLayer* topLayer();

    /// The scene manager's current type as a word (title, game, clear, credit, splash).
    static std::string sceneTypeName();
    /// The word for a type; "unknown" for a value outside the enum.
    static std::string nameOf(SceneManager::SceneType type);
    /// The type for a word, if it names one.
    static std::optional<SceneManager::SceneType> typeNamed(std::string_view name);
};

}  // namespace sumiro
