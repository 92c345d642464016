/*
 * Blocks touches by laying invisible layers over the current scene layer, and passes a few
 * requests on to the game scene. Both kinds of blocker come from addBlocker and belong to the
 * scene layer they stand on. The shared one is remembered in blockingLayer and acts as a latch,
 * while those from createTouchBlockLayer are known only to their own removal action.
 */
#include "Manager/GameManager.h"

#include "App/BaseLayer.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/Scene.h"
#include "Screens/TutorialLayer.h"
#include "ember/Actions.h"

bool GameManager::isTouch = false;

namespace {
constexpr float kBlockerSide = 2000;
constexpr float kBlockerX = -500;

// Invisible, covers far more than the design surface, and is asked before every other listener.
BaseLayer* addBlocker(ember::Color4B colour) {
    auto* parent = SceneManager::getInstance()->currentScene;
    if (!parent) return nullptr;
    auto* layer = BaseLayer::create(colour);
    if (!layer) return nullptr;
    layer->setContentSize(ember::Size(kBlockerSide, kBlockerSide));
    layer->setPositionX(kBlockerX);
    layer->setGlobalZOrder(GameManager::BLOCKER_DEPTH);
    parent->addChild(layer, static_cast<int>(GameManager::BLOCKER_DEPTH));
    return layer;
}
}  // namespace

GameManager* GameManager::getInstance() {
    static GameManager* instance = GameManager::create();
    return instance;
}

GameManager* GameManager::create() {
    auto* manager = new GameManager();
    manager->init();
    return manager;
}

// The weak reference gives null once the layer is destroyed. A layer that is not running still
// counts while its parent is the current scene layer.
BaseLayer* GameManager::heldBlockingLayer() const {
    BaseLayer* layer = blockingLayer.get();
    if (!layer) return nullptr;
    // A layer left behind on a scene that has gone no longer blocks anything.
    if (layer->isRunning() || layer->getParent() == SceneManager::getInstance()->currentScene) return layer;
    return nullptr;
}

void GameManager::beginIgnoringInteractionEvents() {
    // Begins are not counted: three in a row add one layer, and a single end removes it.
    if (heldBlockingLayer()) return;
    blockingLayer.reset(addBlocker(ember::Color4B(100, 0, 0, 0)));
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    auto* parent = SceneManager::getInstance()->currentScene;
    if (!parent) return;
    // The timer ends whatever shared block is held when it fires. Timed begins of 1 s and 3 s
    // started together therefore both end after 1 s.
    parent->runAction(
        ember::Sequence::create({ember::DelayTime::create(seconds),
                                 ember::CallFunc::create([this] { endIgnoringInteractionEvents(); })}));
}

void GameManager::endIgnoringInteractionEvents() {
    BaseLayer* layer = heldBlockingLayer();
    // Cleared even when no layer counts as held, which forgets one left on an old scene.
    blockingLayer.reset();
    if (layer) layer->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds) {
    BaseLayer* layer = addBlocker(ember::Color4B(0, 0, 100, 0));
    if (!layer) return;
    // Weak, since the layer can be gone before its time is up; the removal is then skipped.
    ember::WeakRef<BaseLayer> blocker(layer);
    layer->getParent()->runAction(
        ember::Sequence::create({ember::DelayTime::create(seconds), ember::CallFunc::create([blocker] {
                                     if (BaseLayer* held = blocker.get()) held->removeFromParent();
                                 })}));
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene)) {
        game->setTouchBlockEnabled(enabled);
    }
}

void GameManager::showTutorialLayer() {
    auto* parent = SceneManager::getInstance()->currentScene;
    if (!parent) return;
    // tutorialFlg is neither checked nor set here, so each call adds another layer.
    if (auto* tutorial = TutorialLayer::create()) parent->addChild(tutorial);
}

void GameManager::showParticle() {
    if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene))
        game->showParticle();
}

void GameManager::hiddenParticle() {
    if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene))
        game->hiddenParticle();
}
