/*
 * Plays the cut as overlapping timed actions while the item change happens at once. A tap with the
 * knife selected calls cut, which starts the animations and sounds, blocks input, removes the
 * knife and may reset the altar's entry. loadLayer draws the finished cut from the used knife, so
 * the animation stores nothing itself.
 */
#include "Objects/Watermelon.h"

#include <cstdint>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/AltarInput.h"
#include "Objects/DelayedEffect.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kFruitDelay = 4;
constexpr float kFadeSeconds = 1;
constexpr float kKnifeStepSeconds = 1;
const ember::Vec2 kKnifeEnd(420, 320);
constexpr float kKnifeAngle = 32;
constexpr float kCutDelay = 3;
constexpr float kCutVolume = 0.5f;
constexpr float kGreatDelay = 5;
constexpr float kGreatVolume = 1.0f;
constexpr float kBlockSeconds = 5.5f;
constexpr uint8_t kShown = 255;
}  // namespace

Watermelon* Watermelon::create() {
    return ember::createWith<Watermelon>();
}

bool Watermelon::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    watermelon = parts().named(Name::WATERMELON);
    obj = parts().named(Name::OBJ);
    knife = parts().named(Name::ACTION_);
    setWidgetEvent(watermelon, [this] {
        if (isSelected(ItemManager::KNIFE)) cut();
    });
    return loadAndShow();
}

void Watermelon::loadLayer() {
    if (obj) obj->setVisible(hasUsed(ItemManager::MATCH) && isComplate(Type::ALTAR_VIEW));
    // Opacity rather than visibility hides the fruit before the cut, so the same widget can serve
    // as the tap target and fade in from 0.
    if (watermelon) watermelon->setOpacity(hasUsed(ItemManager::KNIFE) ? kShown : 0);
}

void Watermelon::cut() {
    if (watermelon) {
        watermelon->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kFruitDelay), ember::FadeIn::create(kFadeSeconds)}));
    }
    if (knife) {
        // The knife fades in from 0 to 1 s, rests until 2 s, moves and turns together until 3 s,
        // rests until 4 s and fades out by 5 s, just as the fruit finishes fading in.
        knife->runAction(ember::Sequence::create(
            {ember::FadeIn::create(kFadeSeconds), ember::DelayTime::create(kKnifeStepSeconds),
             ember::Spawn::create({ember::MoveTo::create(kKnifeStepSeconds, kKnifeEnd),
                                   ember::RotateTo::create(kKnifeStepSeconds, kKnifeAngle)}),
             ember::DelayTime::create(kKnifeStepSeconds), ember::FadeOut::create(kFadeSeconds)}));
    }
    // The cut sounds at 3 s, when the knife stops moving, and the second sound comes at 5 s, when
    // both fades end.
    DelayedEffect::play(*this, kCutDelay, SoundManager::fileName::CUT, kCutVolume);
    DelayedEffect::play(*this, kGreatDelay, SoundManager::fileName::GREATE, kGreatVolume);
    // The last step ends at 5 s, so 5.5 s covers it; a longer animation needs a longer block.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kBlockSeconds);
    ItemManager::getInstance()->removeItem(ItemManager::KNIFE);
    // The altar accepts its answer only after the cut; one entered before must be entered again.
    if (AltarInput::currentPasswords == AltarInput::CORRECT_PASSWORDS)
        AltarInput::currentPasswords = AltarInput::DEFAULT_PASSWORDS;
}
