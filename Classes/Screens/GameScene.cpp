#include "Screens/GameScene.h"

#include "Data/Constants.h"
#include "Objects/ObjectLayer.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
// The blocker is the scene file's only root child with this tag.
constexpr int kBlockerTag = 0;
}  // namespace

GameScene* GameScene::create() {
    return ember::createWith<GameScene>();
}

bool GameScene::init() {
    if (!Vantor::Scene::init()) return false;
    ember::Node* root = loadSceneFile(Constants::GameScene::NAME);
    if (!root) return true;
    footer = root->getChildByName<ember::Widget>(Constants::GameScene::FOOTER);
    header = root->getChildByName<ember::Widget>(Constants::GameScene::HEADER);
    roomContainer = root->getChildByName<ember::Widget>(Constants::GameScene::LAYER);
    blocker = root->getChildByTag<ember::Widget>(kBlockerTag);
    if (footer) {
        leftButton = footer->getChildByName<ember::Button>(Constants::GameScene::LEFT);
        rightButton = footer->getChildByName<ember::Button>(Constants::GameScene::RIGHT);
        backButton = footer->getChildByName<ember::Button>(Constants::GameScene::BACK);
    }
    return true;
}

void GameScene::addObjectLayer(ObjectLayer* layer) {
    objectLayers.pushBack(layer);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    if (backButton) backButton->setTouchEnabled(enabled);
    if (blocker) blocker->setTouchEnabled(!enabled);
}

// Kept for the menu's particle hooks, which show nothing in this game.
void GameScene::showParticle() {}

void GameScene::hiddenParticle() {}
