/*
 * Drives a lid whose opacity doubles as its open state: 0 is closed, any other value open.
 * loadLayer redraws from stored progress and passes open to the one-time reveal, while later taps
 * on the lid read the opacity to pick open or close. Those two set the lid's opacity and the
 * visibility of what lies behind it together.
 */
#include "Objects/Clock.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/ClockInput.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kLidBlockSeconds = 0.1f;
constexpr float kOpenVolume = 0.7f;
constexpr float kCloseVolume = 1.0f;
constexpr int kFirstNeedleTag = 1;
}  // namespace

Clock* Clock::create() {
    return ember::createWith<Clock>();
}

bool Clock::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    face = parts().named(Name::INPUT);
    lid = parts().named(Name::OPEN);
    item = parts().named(Name::ITEM);
    bonus = parts().named(Name::BONUS);
    needles = ClockNeedles(parts(), kFirstNeedleTag);
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setBonusGameItem(BonusListLayer::CLOCK, bonus);
    setWidgetEvent(face, [this] { addChild(ClockInput::create()); });
    // The lid takes taps at any opacity: transparent means closed.
    setWidgetEvent(lid, [this] {
        if (lid->getOpacity() != 0) {
            // The overload without arguments shuts the lid; the inherited one, which takes a
            // callback, ends the whole view.
            close();
        } else {
            open();
        }
    });
    setItemEvent(ItemManager::DRIVER, item);
    item->setVisible(false);
    return loadAndShow();
}

void Clock::loadLayer() {
    // Drawn before the check for parts, so the needles still show when the face, lid, item or
    // bonus is missing.
    needles.draw();
    if (!hasParts()) return;
    revealOnce(isComplate(Type::CLOCK_INPUT), Type::CLOCK, [this] { open(); });
    lid->setVisible(isComplate(Type::CLOCK));
    face->setVisible(!isComplate(Type::CLOCK_INPUT));
    bonus->setVisible(false);
}

void Clock::open() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, kOpenVolume);
    // Input is ignored for a tenth of a second, so the second tap of a fast double tap does not
    // shut the lid again.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kLidBlockSeconds);
    // Read at each opening, so a screwdriver already got does not reappear.
    item->setVisible(!hasGot(ItemManager::DRIVER));
    lid->setOpacity(255);
    bonus->setVisible(isComplate(Type::GAME_CLEAR) && !hasGot(ItemManager::BONUS_CLOCK));
}

void Clock::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, kCloseVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kLidBlockSeconds);
    item->setVisible(false);
    lid->setOpacity(0);
    bonus->setVisible(false);
}
