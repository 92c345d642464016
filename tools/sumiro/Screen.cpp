/*
 * Answers what is on screen by asking the stage and scene manager singletons afresh, keeping
 * nothing itself. layerStack() and topLayer() build on gameScene(), so outside the game scene they
 * give an empty list and nullptr.
 */
#include "Screen.h"

#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "Screens/Scene.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace sumiro {

namespace {

// Indexed by the numeric value of SceneType, so the order must follow the enum: value 1 reads
// "game".
constexpr std::string_view kTypeNames[] = {"title", "game", "clear", "credit", "splash"};

}  // namespace

ember::Scene* Screen::runningScene() {
    return ember::Stage::getInstance()->getRunningScene();
}

Vantor::Scene* Screen::sceneLayer() {
    return SceneManager::getInstance()->currentScene;
}

GameScene* Screen::gameScene() {
    // A null layer casts to nullptr, so one check covers both cases.
    return dynamic_cast<GameScene*>(sceneLayer());
}

std::vector<ObjectLayer*> Screen::layerStack() {
    std::vector<ObjectLayer*> layers;
    if (GameScene* game = gameScene()) {
        for (ObjectLayer* layer : game->getObjectLayers()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

ObjectLayer* Screen::topLayer() {
    const std::vector<ObjectLayer*> layers = layerStack();
    return layers.empty() ? nullptr : layers.back();
}

std::string Screen::sceneTypeName() {
    return nameOf(SceneManager::getInstance()->getSceneType());
}

std::string Screen::nameOf(SceneManager::SceneType type) {
    // A negative value wraps to a huge index and so also reads "unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTypeNames) ? std::string(kTypeNames[index]) : "unknown";
}

std::optional<SceneManager::SceneType> Screen::typeNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (kTypeNames[i] == name) return static_cast<SceneManager::SceneType>(i);
    }
    return std::nullopt;
}

}  // namespace sumiro
