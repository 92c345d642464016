#include "Screens/GameScene.h"

#include <initializer_list>

#include "App/NativeLauncher.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Objects/HomeLayer.h"
#include "Screens/BonusListLayer.h"
#include "Screens/FrameLayer.h"
#include "Screens/Interface.h"
#include "Screens/ItemListLayer.h"
#include "Screens/TutorialLayer.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/WeakRef.h"
#include "ember/Widget.h"

namespace {
// The blocker is the scene file's only root child with this tag.
constexpr int kBlockerTag = 0;
constexpr float kBannerDelay = 1.5f;
constexpr float kMusicDelay = 2.0f;
constexpr float kTutorialDelay = 1.0f;
constexpr float kTutorialBlockSeconds = 2.0f;
constexpr float kHintPopupDelay = 1.0f;
constexpr float kInterfaceDepth = 255;
constexpr float kFooterSoundVolume = 0.5f;
// The memo swipe: it starts at the right edge and moves left by more than this.
constexpr float kSwipeStartX = 600;
constexpr float kSwipeDistance = 40;

void playFooterSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, kFooterSoundVolume);
}
}  // namespace

GameScene* GameScene::create() {
    return ember::createWith<GameScene>();
}

void GameScene::preloadFiles() {
    for (const char* file :
         {Constants::GameScene::NAME, Constants::ItemListLayer::NAME, Constants::BonusListLayer::NAME,
          HomeLayer::LAYER_NAME, Constants::TutorialLayer::NAME})
        ember::SceneReader::preload(file);
}

bool GameScene::init() {
    if (!Vantor::Scene::init()) return false;
    // The delays count from the start of the fade into this scene, when it starts running.
    runDelayed(kBannerDelay, [] {
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
    });
    runDelayed(kMusicDelay, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    });
    findParts(loadSceneFile(Constants::GameScene::NAME));
    setupHeader();
    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleUpdate();
    setupTutorial();
    return true;
}

void GameScene::update(float) {}

void GameScene::findParts(ember::Node* root) {
    if (!root) return;  // already logged; the screen stays empty
    footer = partNamed<ember::Widget>(root, Constants::GameScene::FOOTER);
    header = partNamed<ember::Widget>(root, Constants::GameScene::HEADER);
    roomContainer = partNamed<ember::Widget>(root, Constants::GameScene::LAYER);
    blocker = root->getChildByTag<ember::Widget>(kBlockerTag);
    if (!blocker) ember::log("GameScene: %s has no blocker (tag 0)", Constants::GameScene::NAME);
    leftButton = partNamed<ember::Button>(footer, Constants::GameScene::LEFT);
    rightButton = partNamed<ember::Button>(footer, Constants::GameScene::RIGHT);
    backButton = partNamed<ember::Button>(footer, Constants::GameScene::BACK);
}

void GameScene::setupHeader() {
    // Without a header (already logged) there is no bar and no counter: a layer made and never
    // added would be freed at the end of the frame while still pointed at.
    if (!header) return;
    itemListLayer = ItemListLayer::create();
    if (itemListLayer) header->addChild(itemListLayer);
    bonusListLayer = BonusListLayer::create();
    if (bonusListLayer) header->addChild(bonusListLayer);
}

// The room initialises before this scene is the current one, so its own push finds no game
// scene; the game scene pushes it here.
void GameScene::setupDefaultRoom() {
    ObjectLayer* room = getFirstRoom();
    if (!room) return;
    addObjectLayer(room);
    if (roomContainer) roomContainer->addChild(room);
}

ObjectLayer* GameScene::getFirstRoom() {
    return HomeLayer::create();
}

void GameScene::setupButtons() {
    setWidgetEvent(backButton, [this](ember::Ref*) {
        removeObjectLayer();
        playFooterSound();
    });
    setWidgetEvent(leftButton, [this](ember::Ref*) { turn(ObjectLayer::Direction::LEFT); });
    setWidgetEvent(rightButton, [this](ember::Ref*) { turn(ObjectLayer::Direction::RIGHT); });
}

void GameScene::turn(ObjectLayer::Direction direction) {
    if (ObjectLayer* top = topLayer()) top->switchThePoint(direction);
    playFooterSound();
}

void GameScene::setWidgetEvent(ember::Widget* widget, const std::function<void(ember::Ref*)>& callback) {
    Vantor::Scene::setWidgetEvent(widget, [callback](ember::Ref* sender) {
        if (!GameManager::isTouch) callback(sender);
    });
}

void GameScene::setTouchEvent() {
    auto* forwarder = Interface::create();
    if (!forwarder) return;
    forwarder->setScene(this);
    forwarder->setGlobalZOrder(kInterfaceDepth);
    addChild(forwarder);
}

void GameScene::setupTutorial() {
    const bool seen =
        ProgressManager::getInstance()->getCondition(ProgressManager::ConditionType::TUTORIAL)->isComplate();
    // Set or cleared each game: a retry resets the tutorial, and the memo must wait for it again.
    MemoManager::getInstance()->enableFlg = seen;
    if (seen) return;
    // Lands on the previous scene's layer, which is still the current one while this one builds.
    GameManager::getInstance()->createTouchBlockLayer(kTutorialBlockSeconds);
    runDelayed(kTutorialDelay, [this] {
        if (auto* tutorial = TutorialLayer::create()) addChild(tutorial);
    });
}

void GameScene::addObjectLayer(ObjectLayer* layer) {
    if (!layer) return;
    objectLayers.pushBack(layer);
    setBtnVisble(layer);
}

void GameScene::removeObjectLayer() {
    if (objectLayers.size() < 2) return;  // only the room: the back button is hidden anyway
    closeLayerAt(objectLayers.size() - 1);
}

void GameScene::removeObjectLayer(int n) {
    for (int i = 0; i < n && objectLayers.size() > static_cast<size_t>(i) + 1; ++i) {
        closeLayerAt(objectLayers.size() - 1 - static_cast<size_t>(i));
    }
}

void GameScene::closeLayerAt(size_t index) {
    ObjectLayer* layer = objectLayers.at(index);
    layer->close(popWhenClosed(layer));
    // At once, not after the fade: the layer beneath shows what the closing one unlocked.
    objectLayers.at(index - 1)->loadLayer();
}

std::function<void()> GameScene::popWhenClosed(ObjectLayer* layer) {
    ember::WeakRef<ObjectLayer> closing(layer);
    return [this, closing] {
        if (ObjectLayer* gone = closing.get()) gone->removeFromParent();
        objectLayers.popBack();
        AdManager::getInstance()->showPanelView();
        setBtnVisble(topLayer());
    };
}

void GameScene::setBtnVisble(ObjectLayer* top) {
    const bool onRoom = dynamic_cast<HomeLayer*>(top) != nullptr;
    setBtnVisble(onRoom, onRoom, !onRoom);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    if (leftButton) leftButton->setVisible(left);
    if (rightButton) rightButton->setVisible(right);
    if (backButton) backButton->setVisible(back);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    if (backButton) backButton->setTouchEnabled(enabled);
    if (blocker) blocker->setTouchEnabled(!enabled);
}

void GameScene::loadObjectLayers() {
    for (ObjectLayer* layer : getObjectLayers())
        layer->loadLayer();
}

void GameScene::showFrameLayer(const std::string& text, const std::function<void()>& callback) {
    runDelayed(kHintPopupDelay, [text, callback] {
        auto* popup = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, text, FrameLayer::fileName::HINT);
        if (popup) popup->setTouchEvent(callback);
    });
}

void GameScene::adjusumentBarSize() {}

void GameScene::showParticle() {}

void GameScene::hiddenParticle() {}

void GameScene::touch(ember::Vec2 point) {
    if (ObjectLayer* top = topLayer()) top->touch(point);
    swipeStart = point;
}

void GameScene::touchMoved(ember::Vec2 point) {
    if (ObjectLayer* top = topLayer()) top->touchMoved(point);
    // Checked on every move, so one swipe may ask more than once.
    if (swipeStart.x > kSwipeStartX && swipeStart.x - point.x > kSwipeDistance)
        MemoManager::getInstance()->show();
}

void GameScene::touchEnded(ember::Vec2 point) {
    if (ObjectLayer* top = topLayer()) top->touchEnded(point);
    swipeStart = ember::Vec2::ZERO;
}

void GameScene::touchCancelled(ember::Vec2) {
    swipeStart = ember::Vec2::ZERO;
}
