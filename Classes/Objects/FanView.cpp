#include "Objects/FanView.h"

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/Concent.h"
#include "Objects/DelayedCall.h"
#include "Objects/Fan.h"
#include "Screens/GameScene.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr int kDrawers = 2;
constexpr float kSlideSeconds = 0.3f;
// The drawers stand at this x when closed, and a locked one jerks this far towards its opening side.
constexpr float kClosedX = 312;

constexpr uint8_t kShown = 255;

constexpr float kSceneBlock = 3.0f;
constexpr float kUnlockVolume = 1.0f;
constexpr float kUnlockDelay = 1.5f;
constexpr float kSceneEnd = 2.5f;
constexpr float kRemoveDelay = 1.0f;

// The game that unlocks drawer n: 2004 for drawer 1, 2003 for drawer 2.
Type lockOf(int drawer) {
    return static_cast<Type>(static_cast<int>(Type::DOOR_INPUT) - drawer);
}
bool isOpen(const ember::Widget* drawer) {
    return drawer->getTag() == SlidingPanels::OPEN;
}
}  // namespace

FanView* FanView::create() {
    return ember::createWith<FanView>();
}

bool FanView::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    plug = parts().named<ember::ImageView>(Name::CONCENT);
    picture = parts().named<ember::ImageView>(Name::FAN);
    handFan = parts().named<ember::ImageView>(Name::OBJ);
    knife = parts().named<ember::ImageView>(Name::LEFT);
    hammer = parts().named<ember::ImageView>(Name::RIGHT);
    socket = parts().named<ember::ImageView>(Name::INPUT);
    cover = parts().named<ember::ImageView>(Name::BTN);
    for (int tag = 1; tag <= kDrawers; ++tag) {
        if (auto* drawer = parts().tagged(tag)) drawers.push_back(drawer);
    }
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setItemEvent(ItemManager::KNIFE, knife);
    setItemEvent(ItemManager::HAMMER, hammer);
    knife->setTouchEnabled(false);  // the drawers decide which one can be reached
    hammer->setTouchEnabled(false);
    setWidgetEvent(picture, [this] { openChild(Fan::create()); });
    setWidgetEvent(socket, [this] { openChild(Concent::create()); });
    setWidgetEvent(handFan, [this] { openChild(createDummyObjectLayer(Constants::Expansions::UCHIWA)); });
    for (ember::Widget* drawer : drawers)
        setupDrawer(drawer);
    return loadAndShow();
}

bool FanView::hasParts() const {
    return plug && picture && handFan && knife && hammer && socket && cover &&
           drawers.size() == static_cast<size_t>(kDrawers);
}

void FanView::loadLayer() {
    if (!hasParts()) return;
    setItemsTouchable();
    if ((isComplate(Type::MINI_GAME_1) && !isComplate(Type::FAN_DRAWER_GAME_1)) ||
        (isComplate(Type::MINI_GAME_2) && !isComplate(Type::FAN_DRAWER_GAME_2)))
        open();
    const bool powered = isComplate(Type::CONCENT);
    plug->setVisible(powered);
    socket->setVisible(!powered);
    picture->setOpacity(powered ? kShown : 0);  // it takes taps either way
    cover->setVisible(!isComplate(Type::CONCENT_INPUT));
    if (powered) fan();
}

void FanView::setupDrawer(ember::Widget* drawer) {
    if (!drawer) return;
    const Type lock = lockOf(drawer->getTag());  // read before the tag becomes the drawer's state
    panels.add(drawer);
    drawer->addTouchEventListener([this, drawer, lock](ember::Ref*, ember::Widget::TouchEventType type) {
        touchDrawer(drawer, lock, type);
    });
}

void FanView::touchDrawer(ember::Widget* drawer, Type lock, ember::Widget::TouchEventType type) {
    if (!isComplate(lock)) {
        SlidingPanels::rattle(drawer, type, kClosedX);
        return;
    }
    if (!SlidingPanels::isRelease(type)) return;
    SlidingPanels::slide(drawer, kSlideSeconds);
    setItemsTouchable();
    setFlgs();
}

void FanView::setFlgs() {
    panels.store();
}

// A taken item stays where it faded out, so it must not take a second tap.
void FanView::setItemsTouchable() {
    const bool firstOpen = isOpen(drawers[0]);
    const bool secondOpen = isOpen(drawers[1]);
    knife->setTouchEnabled(!firstOpen && secondOpen && !hasGot(ItemManager::KNIFE));
    hammer->setTouchEnabled(firstOpen && !secondOpen && !hasGot(ItemManager::HAMMER));
}

void FanView::fan() {
    if (picture) FanBlades::turn(*picture, counter, FILENAME, FILENAME_KEY);
}

void FanView::openChild(ObjectLayer* child) {
    picture->stopAllActions();
    if (child) addChild(child);
}

void FanView::open() {
    auto* progress = ProgressManager::getInstance();
    if (isComplate(Type::MINI_GAME_2) && !isComplate(Type::FAN_DRAWER_GAME_2)) {
        progress->complateCondition(Type::FAN_DRAWER_GAME_2);
    } else if (isComplate(Type::MINI_GAME_1) && !isComplate(Type::FAN_DRAWER_GAME_1)) {
        progress->complateCondition(Type::FAN_DRAWER_GAME_1);
    }
    GameManager::getInstance()->createTouchBlockLayer(kSceneBlock);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, kUnlockVolume,
                                             kUnlockDelay);
    DelayedCall::after(*this, kSceneEnd, [this] { close(); });
}

// The scene's blocker ends before the pop: a close-up opened from the corner in between stays
// open rather than being popped in its place.
void FanView::close() {
    DelayedCall::after(*this, kRemoveDelay, [this] {
        GameScene* game = gameScene();
        if (!game || game->getObjectLayers().back() == this) removeTopLayer();  // logs without a game scene
    });
}

void FanView::update(float) {}
