/*
 * Turns a tap on the keyhole into a short timed scene. If the key is selected, useKey() queues the
 * unlocking sound, takes the key from the inventory and starts the cut-in, all in one go. A
 * delayed call then blocks touches and pops the view.
 */
#include "Objects/FireHydrantHole.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Create.h"

namespace {
constexpr float kUnlockVolume = 1.0f;
constexpr float kUnlockDelay = 3.0f;
constexpr float kCutInDelay = 0.5f;
constexpr float kCloseDelay = 5.0f;
// Covers the cabinet's refresh until its door opens.
constexpr float kCloseBlock = 1.5f;
}  // namespace

FireHydrantHole* FireHydrantHole::create() {
    return ember::createWith<FireHydrantHole>();
}

bool FireHydrantHole::init() {
    if (!initWithLayerName(LAYER_NAME)) return false;
    setWidgetEvent(parts().named(ObjectConstants::ObjectName::OBJ), [this] {
        if (isSelected(ItemManager::KEY)) useKey();
    });
    return loadAndShow();
}

void FireHydrantHole::loadLayer() {}

void FireHydrantHole::close() {
    removeTopLayer();
}

void FireHydrantHole::useKey() {
    // The sound is due 3 s after the tap, 2 s before the view goes at 5 s.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, kUnlockVolume,
                                             kUnlockDelay);
    ItemManager::getInstance()->removeItem(ItemManager::KEY);
    runActions(kCutInDelay, false);  // the turned key stays in view
    DelayedCall::after(*this, kCloseDelay, [this] {
        // The blocker goes up before the pop, so no tap reaches the view beneath in between; with
        // these delays it covers 5 s to 6.5 s after the tap.
        GameManager::getInstance()->createTouchBlockLayer(kCloseBlock);
        close();
    });
}

void FireHydrantHole::update(float) {}
