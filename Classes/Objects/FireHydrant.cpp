/*
 * Runs the hydrant cabinet, whose door state lives in the opacity of the door widget. loadLayer()
 * sets what stored progress allows and triggers the first opening after the key is used. From then
 * on taps switch between open() and close(), which show or hide the contents along with the door.
 */
#include "Objects/FireHydrant.h"

#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Objects/FireHydrantHole.h"
#include "Objects/FireHydrantInput.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr uint8_t kOpen = 255;
// Zero opacity leaves the widget visible to the engine, so a shut door can still take the tap that
// opens it; setVisible() is kept for whether the door can be used at all.
constexpr uint8_t kShut = 0;
constexpr float kDoorVolume = 0.3f;

void playDoor() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::LOCKER, kDoorVolume);
}
}  // namespace

FireHydrant* FireHydrant::create() {
    return ember::createWith<FireHydrant>();
}

bool FireHydrant::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    alarm = parts().named(Name::INPUT);
    net = parts().named(Name::ITEM);
    door = parts().named(Name::OPEN);
    keyhole = parts().named(Name::KEY);
    bonus = parts().named(Name::BONUS);
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setBonusGameItem(BonusListLayer::FIRE_HYDRANT, bonus);
    setWidgetEvent(alarm, [this] { addChild(FireHydrantInput::create()); });
    setWidgetEvent(keyhole, [this] { addChild(FireHydrantHole::create()); });
    // Here close() is this class's own, which shuts the cabinet door and leaves the close-up open.
    setWidgetEvent(door, [this] { isOpen() ? close() : open(); });
    setItemEvent(ItemManager::NET, net);
    net->setVisible(false);  // inside the shut door
    return loadAndShow();
}

void FireHydrant::loadLayer() {
    if (!hasParts()) return;
    revealOnce(hasUsed(ItemManager::KEY), Type::FIRE_HYDRANT, [this] { open(); });
    door->setVisible(isComplate(Type::FIRE_HYDRANT));
    alarm->setVisible(!isComplate(Type::FIRE_HYDRANT_ALARM));
    keyhole->setVisible(!hasUsed(ItemManager::KEY));
    bonus->setVisible(false);
}

void FireHydrant::open() {
    if (!hasParts()) return;
    bonus->setVisible(isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_FIRE_HYDRANT));
    door->setOpacity(kOpen);
    // Asked again at each opening, so a net already taken doesn't come back.
    net->setVisible(!hasGot(ItemManager::NET));
    playDoor();
}

void FireHydrant::close() {
    if (!hasParts()) return;
    door->setOpacity(kShut);
    net->setVisible(false);
    bonus->setVisible(false);
    playDoor();
}

bool FireHydrant::isOpen() const {
    // Any opacity above zero counts as open.
    return door->getOpacity() != kShut;
}

void FireHydrant::update(float) {}
