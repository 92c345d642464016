/*
 * Gives close-ups and rooms their common life: opening, turning between views, pick-ups, rewards
 * and closing. A subclass calls initWithLayerName() first, so that parts() has a front view to
 * search, then binds its widgets and ends with loadAndShow(), which draws the state through
 * loadLayer() before fading in. views and currentIndex decide which picture is shown and animated.
 * Untimed input blocks are begun before an animation and ended by the callback that closes it,
 * while timed blocks cover pick-ups and rewards. Progress and items are kept in the managers.
 */
#include "Objects/ObjectLayer.h"

#include <cstdint>

#include "Data/Condition.h"
#include "Data/Item.h"
#include "Data/MessageConstants.h"
#include "Data/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "Screens/ItemViewLayer.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"
#include "ember/Stage.h"

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kZoomStartScale = 0.1f;
// Far below any settle threshold, so a closing lock cannot accept its entry again.
constexpr float kClosedCounter = -1000;

constexpr int kFullBar = 6;
constexpr float kFindVolume = 1.0f;
constexpr float kLastFindSeconds = 2.0f;
constexpr float kClearSceneDelay = 1.0f;

constexpr int kMaxCutIns = 10;
constexpr int kCutInDepth = 100;
constexpr float kCutInSpacing = 2.0f;
constexpr float kCutInFade = 1.0f;

GameManager* blocking() {
    return GameManager::getInstance();
}
}  // namespace

ObjectLayer* ObjectLayer::create(const ember::Rect& rect) {
    return ember::createWithInit<ObjectLayer>(&ObjectLayer::initWithRect, rect);
}

bool ObjectLayer::initWithRect(const ember::Rect& rect) {
    if (!BaseLayer::initWithColor(ember::Color4B(0, 0, 0, 0))) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    // The room is built before the game scene becomes current; the game scene pushes it itself.
    if (GameScene* game = gameScene()) game->addObjectLayer(this);
    // The opening holds back input for the same time as isTouch stays true; the delayed call then
    // clears the flag and shows the ad panel.
    blocking()->beginIgnoringInteractionEvents(duration);
    GameManager::isTouch = true;
    DelayedCall::after(*this, duration, [] {
        GameManager::isTouch = false;
        AdManager::getInstance()->showPanelView();
    });
    return true;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& image) {
    ObjectLayer* layer = createPictureLayer(image);
    if (layer) layer->show();
    return layer;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& image, ember::Widget* from) {
    ObjectLayer* layer = createPictureLayer(image);
    // The zoom starts where the given widget lies, or from the centre when there is none.
    if (layer) layer->open(from ? from->getPosition() : CLOSE_UP_CENTRE);
    return layer;
}

ObjectLayer* ObjectLayer::createPictureLayer(const std::string& image) {
    ObjectLayer* layer = create(CLOSE_UP_RECT);
    if (!layer) return nullptr;
    auto* picture = ember::ImageView::create(image);
    if (!picture) return layer;
    picture->setTouchEnabled(true);  // taps on the picture go no further
    // The lower-left anchor puts the picture at the layer's origin; open() later changes it to the
    // middle for zooming.
    picture->setAnchorPoint(ember::Vec2::ZERO);
    layer->addChild(picture);
    layer->views.pushBack(picture);
    return layer;
}

// --- the common opening ---------------------------------------------------------------------

bool ObjectLayer::initWithLayerName(const char* name) {
    if (!initWithRect(CLOSE_UP_RECT)) return false;
    // The result does not tell whether the file loaded: root may be null here, and only a failing
    // base layer returns false.
    ember::Node* root = loadLayerFile(name);
    if (auto* front = partsOf(root).named(ObjectConstants::ObjectName::FRONT)) views.pushBack(front);
    return true;
}

ember::Node* ObjectLayer::loadLayerFile(const char* name) {
    sceneFile = name;
    ember::Node* root = ember::SceneReader::load(name);
    if (!root) return nullptr;  // the reader has logged the file
    addChild(root);
    return root;
}

bool ObjectLayer::loadAndShow() {
    // State first, then the fade, so the parts are already in place when the view becomes visible.
    loadLayer();
    show();
    return true;
}

ObjectParts ObjectLayer::parts() const {
    // Searches the first view, whichever view is current; parts of another view need partsOf().
    return partsOf(views.front());
}

ObjectParts ObjectLayer::partsOf(ember::Node* parent) const {
    return ObjectParts(sceneFile, parent);
}

// --- views ----------------------------------------------------------------------------------

void ObjectLayer::show() {
    ember::Widget* view = currentView();
    // Leaves before the block begins, because only the callback below would end it.
    if (!view) return;
    blocking()->beginIgnoringInteractionEvents();
    view->setOpacity(0);
    view->runAction(ember::Sequence::create({ember::FadeIn::create(duration), ember::CallFunc::create([] {
                                                 blocking()->endIgnoringInteractionEvents();
                                             })}));
}

void ObjectLayer::open(ember::Vec2 from) {
    ember::Widget* view = currentView();
    if (!view) return;
    blocking()->beginIgnoringInteractionEvents();
    view->setOpacity(0);
    view->setScale(kZoomStartScale);
    view->setPosition(from);
    view->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
    view->runAction(ember::Spawn::create(
        {ember::ScaleTo::create(kZoomSeconds, 1.0f), ember::MoveTo::create(kZoomSeconds, CLOSE_UP_CENTRE)}));
    // Lasts as long as the zoom, so input comes back when the view is at full size.
    view->runAction(ember::Sequence::create({ember::FadeIn::create(kZoomSeconds), ember::CallFunc::create([] {
                                                 blocking()->endIgnoringInteractionEvents();
                                             })}));
}

void ObjectLayer::switchThePoint(Direction direction) {
    if (views.size() < 2) {
        ember::log("ObjectLayer: %s has no other view to turn to",
                   sceneFile.empty() ? "the layer" : sceneFile.c_str());
        return;
    }
    blocking()->beginIgnoringInteractionEvents();
    const float width = ember::Stage::getInstance()->getWinSize().width;
    const bool left = direction == Direction::LEFT;
    // Both views move by one screen width: turning left starts the incoming view at -width and
    // brings it to 0.
    const ember::Vec2 step(left ? width : -width, 0);
    const int count = static_cast<int>(views.size());
    // Adding count - 1 steps back without going negative: with 3 views at index 0, left gives 2
    // and right gives 1; at index 2, right gives 0.
    const int next = (currentIndex + (left ? count - 1 : 1)) % count;

    ember::Widget* incoming = views.at(static_cast<size_t>(next));
    incoming->setVisible(true);
    incoming->setPositionX(left ? -width : width);  // waits beside the screen on the side it comes from
    incoming->runAction(ember::MoveBy::create(kTurnSeconds, step));
    // currentView() is still the outgoing view, as currentIndex changes only at the end; the
    // callback runs later and so keeps the incoming one.
    currentView()->runAction(
        ember::Sequence::create({ember::MoveBy::create(kTurnSeconds, step), ember::CallFunc::create([this] {
                                     blocking()->endIgnoringInteractionEvents();
                                     showCurrentViewOnly();
                                 })}));
    currentIndex = next;
}

void ObjectLayer::loadLayer() {}

void ObjectLayer::close(std::function<void()> done) {
    counter = kClosedCounter;
    blocking()->beginIgnoringInteractionEvents();
    runAction(ember::FadeOut::create(duration));
    ember::Node* view = currentView();
    if (!view) view = this;  // a layer without views still closes
    // done may destroy this layer, so the call touches nothing of it afterwards.
    view->runAction(
        ember::Sequence::create({ember::FadeOut::create(duration), ember::CallFunc::create([done] {
                                     // done runs while input is still blocked, so nothing can be
                                     // tapped between the end of the fade and what it does.
                                     if (done) done();
                                     blocking()->endIgnoringInteractionEvents();
                                 })}));
}

ember::Widget* ObjectLayer::currentView() const {
    return views.at(static_cast<size_t>(currentIndex));
}

void ObjectLayer::showCurrentViewOnly() {
    for (size_t i = 0; i < views.size(); ++i)
        views.at(i)->setVisible(static_cast<int>(i) == currentIndex);
}

// --- taps -----------------------------------------------------------------------------------

void ObjectLayer::setWidgetEvent(ember::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->addTapListener([callback = std::move(callback)](ember::Ref*) {
        if (callback) callback();
    });
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, ember::Widget* widget) {
    setItemEvent(item, widget, ItemManager::NONE, nullptr);
}

void ObjectLayer::setItemEvent(ItemManager::ItemType item, ember::Widget* widget,
                               ItemManager::ItemType needed, std::function<void()> done) {
    if (!widget) return;
    // Callers that want the item hidden for now have to hide it after this call, as it shows
    // whatever has not been taken.
    widget->setVisible(!hasGot(item));
    setWidgetEvent(widget, [this, item, widget, needed, done = std::move(done)] {
        if (needed != ItemManager::NONE && !isSelected(needed)) return;
        pickUp(item, widget, needed, done);
    });
}

void ObjectLayer::pickUp(ItemManager::ItemType item, ember::Widget* widget, ItemManager::ItemType needed,
                         const std::function<void()>& done) {
    blocking()->beginIgnoringInteractionEvents(PICK_UP_SECONDS);
    // Only a pick-up without a needed item checks for room; a refusal leaves the widget enabled
    // for another try.
    if (needed == ItemManager::NONE && refuseOnFullBar()) return;
    // A second tap during the fade would add the item twice.
    widget->setTouchEnabled(false);
    widget->runAction(ember::Sequence::create(
        {ember::FadeOut::create(PICK_UP_SECONDS), ember::CallFunc::create([item, done] {
             // done runs before addItem(), so it must not count on hasGot() for this item yet.
             if (done) done();
             ItemManager::getInstance()->addItem(item);
         })}));
}

void ObjectLayer::setBonusGameItem(BonusListLayer::LocationType location, ember::Widget* widget) {
    if (!widget) return;
    // The location is cast to an item type, so the two enums have to keep the same numbers for the
    // bonus finds.
    widget->setVisible(!hasGot(static_cast<ItemManager::ItemType>(location)) &&
                       isComplate(ProgressManager::ConditionType::GAME_CLEAR));
    setWidgetEvent(widget, [this, location, widget] {
        blocking()->beginIgnoringInteractionEvents(PICK_UP_SECONDS);
        widget->setTouchEnabled(false);
        widget->runAction(ember::Sequence::create(
            {ember::FadeOut::create(PICK_UP_SECONDS),
             ember::CallFunc::create([this, location, widget] { countBonusFind(location, widget); })}));
    });
}

void ObjectLayer::countBonusFind(BonusListLayer::LocationType location, ember::Widget* widget) {
    // A scene other than the game scene gives no counter: the find is logged as not counted, yet
    // the sound and the item view still follow.
    GameScene* game = gameScene();
    BonusListLayer* bonusCounter = game ? game->getBonusListLayer() : nullptr;
    if (bonusCounter) {
        bonusCounter->addGinger(location);
    } else {
        ember::log("ObjectLayer: no bonus counter of a game scene; the find of %d is not counted",
                   static_cast<int>(location));
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, kFindVolume);
    auto* scene = SceneManager::getInstance()->currentScene;
    auto* view = ItemViewLayer::createWithItemType(static_cast<ItemManager::ItemType>(location));
    if (scene && view) scene->addChild(view);
    if (widget) widget->stopAllActions();
    // Comes after addGinger() so that the find just made can complete the count; only an exact
    // match with the full number leaves for the clear scene.
    if (BonusListLayer::getGingerCount() == BonusListLayer::GINGER_COUNT) leaveForTheClearScene();
}

void ObjectLayer::leaveForTheClearScene() {
    blocking()->createTouchBlockLayer(kLastFindSeconds);
    blocking()->beginIgnoringInteractionEvents(kLastFindSeconds);
    SoundManager::getInstance()->stopMusic(kLastFindSeconds);
    auto* scene = SceneManager::getInstance()->currentScene;
    if (!scene) return;
    // Fires halfway through the 2 s block and music stop, and is started on the scene and not on
    // this close-up.
    DelayedCall::after(*scene, kClearSceneDelay,
                       [] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); });
}

// Shows the numbered child pictures one after another, 2 s apart, then fades them all out or
// leaves them standing. With 3 pictures and a delay of 1 they start at 1, 3 and 5 s; input is
// blocked for 6 + 1 + 1 + 1 = 9 s, and the closing fade starts at 8 s.
void ObjectLayer::runActions(float delay, bool fadeOut) {
    ember::RefVector<ember::Node> pictures;
    ember::Widget* first = views.front();
    for (int i = 0; first && i < kMaxCutIns; ++i) {
        ember::Node* picture =
            first->getChildByName(ObjectConstants::ObjectName::ACTION_ + std::to_string(i + 1));
        // The numbering must have no gap: with 1, 2 and 4 present only the first two are shown.
        if (!picture) break;
        pictures.pushBack(picture);
        picture->setLocalZOrder(kCutInDepth + i);
        picture->runAction(
            ember::Sequence::create({ember::DelayTime::create(kCutInSpacing * static_cast<float>(i) + delay),
                                     ember::FadeIn::create(kCutInFade)}));
        picture->setVisible(true);
        // Visible but transparent, so that the delayed fade-in is what reveals it.
        picture->setOpacity(0);
    }
    // The delay counts twice, as the cut-ins have always been timed.
    const float total = (kCutInSpacing * static_cast<float>(pictures.size()) + delay) + kCutInFade + delay;
    blocking()->beginIgnoringInteractionEvents(total);
    const uint8_t end = fadeOut ? 0 : 255;
    // The list is captured by value because the call runs after this method has returned.
    DelayedCall::after(*this, total - kCutInFade, [pictures, end] {
        for (ember::Node* picture : pictures)
            picture->runAction(ember::FadeTo::create(kCutInFade, end));
    });
}

// --- game state -----------------------------------------------------------------------------

bool ObjectLayer::hasGot(ItemManager::ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isGet();
}

bool ObjectLayer::hasUsed(ItemManager::ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isUse();
}

bool ObjectLayer::isComplate(ProgressManager::ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

bool ObjectLayer::isSelected(ItemManager::ItemType item) {
    return ItemManager::getInstance()->getCurrentItemType() == item;
}

bool ObjectLayer::refuseOnFullBar() {
    // The sixth item still fits: a count of 5 passes, while 6 or more shows the warning.
    if (ItemManager::getInstance()->getCurrentItemCount() < kFullBar) return false;
    FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::ITEM_MAX,
                               FrameLayer::fileName::WARNING);
    return true;
}

// --- rewards and leaving --------------------------------------------------------------------

bool ObjectLayer::revealOnce(bool unlocked, ProgressManager::ConditionType marker,
                             std::function<void()> reveal) {
    return revealOnce(unlocked, marker, std::move(reveal), Reveal{});
}

bool ObjectLayer::revealOnce(bool unlocked, ProgressManager::ConditionType marker,
                             std::function<void()> reveal, const Reveal& how) {
    // A true result means this call started the reveal; a locked or already revealed state gives
    // false and does nothing.
    if (!unlocked || isComplate(marker)) return false;
    // Completed (and saved) at once, so the next refresh shows the final state without the reveal.
    ProgressManager::getInstance()->complateCondition(marker);
    if (how.blockSeconds > 0) blocking()->beginIgnoringInteractionEvents(how.blockSeconds);
    if (how.sound) SoundManager::getInstance()->soundEffect(how.sound, how.volume);
    DelayedCall::after(*this, how.delay, std::move(reveal));
    return true;
}

void ObjectLayer::closeItself(float blockSeconds, const char* sound, float volume, float delay) {
    blocking()->createTouchBlockLayer(blockSeconds);
    if (sound) SoundManager::getInstance()->soundEffect(sound, volume);
    // Takes away the top layer of that moment, so nothing should be opened over this one during
    // the delay.
    DelayedCall::after(*this, delay, [] { removeTopLayer(); });
}

GameScene* ObjectLayer::gameScene() {
    // dynamic_cast gives null for another scene and for no scene at all, which the callers here
    // test.
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
}

void ObjectLayer::removeTopLayer() {
    if (GameScene* game = gameScene()) {
        game->removeObjectLayer();
        return;
    }
    ember::log("ObjectLayer: the current scene layer is not the game scene; no layer to remove");
}
