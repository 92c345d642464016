/*
 * Builds a fresh physics scene around a layer chosen by type and fades it in over the running one.
 * The sceneWithFade() overloads fill in default values and go through replaceWithFade() to
 * scene(), which also updates physicsScene, sceneType and currentScene. setGravity() and
 * onContactBegin() work through those pointers, so they act on the scene built last, from before
 * its fade starts.
 */
#include "Manager/SceneManager.h"

#include "Game/GameLayer.h"
#include "Screens/ClearScene.h"
#include "Screens/CreditScene.h"
#include "Screens/GameScene.h"
#include "Screens/SplashScene.h"
#include "Screens/TitleScene.h"
#include "ember/ContactListener.h"
#include "ember/Dispatcher.h"
#include "ember/Log.h"
#include "ember/PhysicsWorld.h"
#include "ember/Scene.h"
#include "ember/Stage.h"

namespace {
constexpr float kFadeSeconds = 2.0f;

Vantor::Scene* createLayer(SceneManager::SceneType type) {
    switch (type) {
        case SceneManager::TITLE:
            return TitleScene::create();
        case SceneManager::GAME:
            return GameScene::create();
        case SceneManager::CLEAR:
            return ClearScene::create();
        case SceneManager::CREDIT:
            return CreditScene::create();
        case SceneManager::SPLASH:
            return SplashScene::create();
    }
    return nullptr;
}

// Relies on the enum running without gaps from TITLE to SPLASH; a type added after SPLASH needs
// this bound moved, as well as a case in createLayer().
bool isKnown(SceneManager::SceneType type) {
    return type >= SceneManager::TITLE && type <= SceneManager::SPLASH;
}
}  // namespace

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = new SceneManager();
    return instance;
}

ember::Scene* SceneManager::scene(SceneType type) {
    if (!EMBER_ASSERT(isKnown(type), "error::未定義のシーンです。")) return nullptr;

    // Set before the layer is built, so a setGravity() call during the layer's creation already
    // reaches the new world, while sceneType and currentScene still describe the previous scene.
    physicsScene = ember::Scene::createWithPhysics();
    // The layer initialises here, while the previous layer is still current.
    Vantor::Scene* layer = createLayer(type);
    if (layer) physicsScene->addChild(layer);
    sceneType = type;
    currentScene = layer;

    auto* contacts = ember::ContactListener::create();
    contacts->onContactBegin = [this](ember::PhysicsContact& contact) { return onContactBegin(contact); };
    ember::Stage::getInstance()->getDispatcher()->addContactListener(contacts, physicsScene);
    return physicsScene;
}

void SceneManager::sceneWithFade(SceneType type) {
    replaceWithFade(type, kFadeSeconds, ember::Color3B::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, float seconds) {
    replaceWithFade(type, seconds, ember::Color3B::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, ember::Color3B colour) {
    replaceWithFade(type, kFadeSeconds, colour);
}

void SceneManager::replaceWithFade(SceneType type, float seconds, ember::Color3B colour) {
    ember::Scene* next = scene(type);
    if (!next) return;
    ember::Stage::getInstance()->replaceSceneWithFade(seconds, next, colour);
}

void SceneManager::setGravity(ember::Vec2 gravity, float speed) {
    // Before the first scene() call there is no world to set, and the call does nothing.
    if (!physicsScene || !physicsScene->getPhysicsWorld()) return;
    physicsScene->getPhysicsWorld()->setGravity(gravity);
    physicsScene->getPhysicsWorld()->setSpeed(speed);
}

bool SceneManager::onContactBegin(ember::PhysicsContact& contact) {
    auto* game = dynamic_cast<GameScene*>(currentScene);
    if (!game) return true;
    auto layers = game->getObjectLayers();
    // back() on an empty list is undefined, so a game scene with no object layer open leaves here.
    if (layers.empty()) return true;
    if (auto* host = dynamic_cast<GameLayer*>(layers.back())) host->onContactBegin(contact);
    return true;
}
