/*
 * Runs a two-stage button. While FIRE_HYDRANT_INPUT is incomplete, a tap does something only with
 * the hammer selected, and breakGlass() then completes that condition. From then on a tap goes to
 * close(), which completes FIRE_HYDRANT_ALARM, sounds the siren and ends the view. The stage is
 * kept in the progress conditions, not in the layer, so reopening the view resumes at the right
 * one.
 */
#include "Objects/FireHydrantInput.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;
using Sound = SoundManager::fileName;

constexpr uint8_t kShown = 255;

// As long as the dark flash: 1 s fading in, 1.5 s held and 1 s fading out make 3.5 s. The hammer
// at 1.2 s and the glass at 2 s are heard while the view is fully dark, from 1 s to 2.5 s.
constexpr float kBreakBlock = 3.5f;
constexpr float kHammerDelay = 1.2f;
constexpr float kGlassDelay = 2.0f;
constexpr float kBreakVolume = 1.0f;
constexpr float kDarkFade = 1.0f;
constexpr float kDarkHold = 1.5f;

// Slightly longer than kAlarmClose, so touches stay blocked for 0.2 s beyond the pop.
constexpr float kAlarmBlock = 4.2f;
constexpr float kButtonVolume = 0.2f;
constexpr float kSirenVolume = 1.0f;
constexpr float kSirenDelay = 1.0f;
constexpr float kAlarmClose = 4.0f;
}  // namespace

FireHydrantInput* FireHydrantInput::create() {
    return ember::createWith<FireHydrantInput>();
}

bool FireHydrantInput::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    alarm = parts().numbered(1);
    glass = parts().numbered(0);
    black = parts().named(Name::BLACK);
    button = parts().named(Name::OBJ);
    // The view still opens, but without a tap handler or updates, so tapButton() and breakGlass()
    // can use the parts without checking them.
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setWidgetEvent(button, [this] { tapButton(); });
    scheduleUpdate();
    return loadAndShow();
}

void FireHydrantInput::loadLayer() {
    if (!hasParts()) return;
    // This part is the picture of the broken glass, so it is transparent while the glass is whole.
    glass->setOpacity(isComplate(Type::FIRE_HYDRANT_INPUT) ? kShown : 0);
}

// The conditions are read at the tap, so the glass breaks only once even within one opening.
void FireHydrantInput::tapButton() {
    if (!isComplate(Type::FIRE_HYDRANT_INPUT)) {
        if (isSelected(ItemManager::HAMMER)) breakGlass();
        return;
    }
    close();
}

void FireHydrantInput::breakGlass() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kBreakBlock);
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(Sound::HAMMER, kBreakVolume, kHammerDelay);
    sound->soundEffect(Sound::BREAK_GLASS, kBreakVolume, kGlassDelay);
    ProgressManager::getInstance()->complateCondition(Type::FIRE_HYDRANT_INPUT);
    // The hammer has two uses: the glass and the cylinder; the second one uses it up.
    if (isComplate(Type::CYLINDER)) ItemManager::getInstance()->removeItem(ItemManager::HAMMER);
    black->runAction(
        ember::Sequence::create({ember::FadeIn::create(kDarkFade), ember::DelayTime::create(kDarkHold),
                                 ember::FadeOut::create(kDarkFade)}));
    // The broken picture appears in one step (a fade of 0 s) at 1.5 s, when the flash hides the
    // change.
    glass->runAction(
        ember::Sequence::create({ember::DelayTime::create(kDarkHold), ember::FadeIn::create(0)}));
}

void FireHydrantInput::close() {
    // The method is public and can be called on a view whose parts were not all found; alarm would
    // then be null below.
    if (!hasParts()) return;
    ProgressManager::getInstance()->complateCondition(Type::FIRE_HYDRANT_ALARM);
    closeItself(kAlarmBlock, Sound::BTN_CUTE, kButtonVolume, kAlarmClose);
    SoundManager::getInstance()->soundEffect(Sound::SIREN, kSirenVolume, kSirenDelay);
    alarm->setOpacity(kShown);
}

void FireHydrantInput::update(float) {}
