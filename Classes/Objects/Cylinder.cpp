/*
 * Shows a cylinder whole or broken from the CYLINDER condition and turns a tap into a blow or a
 * knock, depending on whether the hammer is selected. The blow completes the condition at once,
 * while the picture changes later, under the black cover, through actions on this node.
 * loadLayer() redraws the same end state from the condition.
 */
#include "Objects/Cylinder.h"

#include <cstdint>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Objects/DelayedEffect.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

// The blow, timed from the tap: the black cover fades in, stays and fades out; the broken
// cylinder is put in place while the screen is black.
constexpr float kCoverFade = 1.0f;
constexpr float kCoverStay = 1.5f;
constexpr float kShowBrokenDelay = 1.5f;
constexpr float kHammerDelay = 1.2f;
constexpr float kGlassDelay = 2.0f;
constexpr float kBlowVolume = 1.0f;
constexpr float kBlowBlockSeconds = 3.5f;
constexpr float kKnockVolume = 1.0f;
constexpr float kKnockRest = 1.0f;
constexpr uint8_t kShown = 255;
}  // namespace

Cylinder* Cylinder::create() {
    return ember::createWith<Cylinder>();
}

bool Cylinder::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    item = parts().named(Name::ITEM);
    broken = parts().named(Name::BREAK);
    black = parts().named(Name::BLACK);
    setWidgetEvent(broken, [this] { tapCylinder(); });
    setItemEvent(ItemManager::INSENCE_STICKER_2, item);
    return loadAndShow();
}

void Cylinder::loadLayer() {
    const bool cylinderBroken = isComplate(Type::CYLINDER);
    if (item) item->setVisible(cylinderBroken && !hasGot(ItemManager::INSENCE_STICKER_2));
    // Opacity rather than visibility hides the broken picture, because the same widget takes the
    // taps while the cylinder is still whole.
    if (broken) broken->setOpacity(cylinderBroken ? kShown : 0);
}

void Cylinder::tapCylinder() {
    if (isComplate(Type::CYLINDER)) return;
    if (isSelected(ItemManager::HAMMER)) {
        breakOpen();
    } else {
        knock();
    }
}

// Counted from the tap, the cover is fully black from 1.0 to 2.5 s and gone at 3.5 s, when the
// touch block ends too. The hammer sounds at 1.2 s, the picture changes at 1.5 s and the glass
// sounds at 2.0 s, all in the dark. broken is used unchecked since only its own tap leads here.
void Cylinder::breakOpen() {
    if (black) {
        black->runAction(
            ember::Sequence::create({ember::FadeIn::create(kCoverFade), ember::DelayTime::create(kCoverStay),
                                     ember::FadeOut::create(kCoverFade)}));
    }
    DelayedEffect::play(*this, kHammerDelay, SoundManager::fileName::HAMMER, kBlowVolume);
    DelayedEffect::play(*this, kGlassDelay, SoundManager::fileName::BREAK_GLASS, kBlowVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kBlowBlockSeconds);
    ProgressManager::getInstance()->complateCondition(Type::CYLINDER);
    // The hammer has one more use, on the hydrant alarm's glass; it stays until both are done.
    if (isComplate(Type::FIRE_HYDRANT_INPUT)) ItemManager::getInstance()->removeItem(ItemManager::HAMMER);
    DelayedCall::after(*this, kShowBrokenDelay, [this] {
        broken->setOpacity(kShown);
        if (item) item->setVisible(true);
    });
}

void Cylinder::knock() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, kKnockVolume);
    // Without this rest, quick taps would start a new knock each time.
    broken->setTouchEnabled(false);
    DelayedCall::after(*this, kKnockRest, [this] { broken->setTouchEnabled(true); });
}

void Cylinder::update(float) {}

void Cylinder::close() {}
