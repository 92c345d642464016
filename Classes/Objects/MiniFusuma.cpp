/*
 * Draws a small door as open or shut through its picture's opacity, which is also the only record
 * of that state. loadLayer() makes the door usable once the marker condition is complete, and taps
 * then alternate between open() and close().
 */
#include "Objects/MiniFusuma.h"

#include "Data/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kDoorVolume = 1.0f;
}  // namespace

MiniFusuma* MiniFusuma::create() {
    return ember::createWith<MiniFusuma>();
}

bool MiniFusuma::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    door = parts().named(Name::OPEN);
    battery = parts().named(Name::ITEM);
    setItemEvent(ItemManager::BATTERY_2, battery);
    // Must follow setItemEvent(), which shows the battery when it has not been taken.
    if (battery) battery->setVisible(false);  // inside the shut door
    setWidgetEvent(door, [this] { isOpen() ? close() : open(); });
    scheduleUpdate();
    return loadAndShow();
}

void MiniFusuma::loadLayer() {
    // revealOnce() completes the marker at once, so on the first visit the next line already shows
    // the door while open() is still waiting.
    revealOnce(isComplate(Type::MINI_FUSUMA_VIEW), Type::MINI_FUSUMA, [this] { open(); });
    if (door) door->setVisible(isComplate(Type::MINI_FUSUMA));
}

void MiniFusuma::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kDoorVolume);
    if (door) door->setOpacity(255);
    if (battery) battery->setVisible(!hasGot(ItemManager::BATTERY_2));
}

void MiniFusuma::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kDoorVolume);
    // Made transparent and not hidden, so the picture stays in place for the tap that opens it
    // again.
    if (door) door->setOpacity(0);
    if (battery) battery->setVisible(false);
}

bool MiniFusuma::isOpen() const {
    return door && door->getOpacity() != 0;
}

void MiniFusuma::update(float) {}
