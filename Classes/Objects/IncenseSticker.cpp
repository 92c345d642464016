/*
 * Lets the player place three sticks and light them with a match, turning each tap into item use,
 * completed conditions and timed effects. tapStick decides between fire and addStick; both change
 * the game state at once and let the animation catch up while touches are ignored. Placing the
 * third box completes INCENSE_PLACED through loadLayer, and lighting the last stick can end the
 * view through close.
 */
#include "Objects/IncenseSticker.h"

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kPlaceSeconds = 1.0f;
constexpr float kPlaceVolume = 0.5f;
// Lighting: the match fades in, burns and fades out; its flame shows from 0.5 s to 2 s, then
// the stick's smoke takes over.
constexpr float kMatchFade = 1.0f;
constexpr float kMatchBurn = 1.0f;
constexpr float kFireFade = 1.0f;
constexpr float kFlameDelay = 0.5f;
constexpr float kSmokeDelay = 2.0f;
// Covers the whole run of the match: 1 s fading in, 1 s burning and 1 s fading out.
constexpr float kLightBlockSeconds = 3.0f;
// Ending the view: the picture of the altar follows while the blocker still stands.
constexpr float kCloseBlockSeconds = 10.5f;
// Longer than the 3 s of lighting, so the last stick's effects finish before the view goes.
constexpr float kCloseDelay = 4.0f;
}  // namespace

IncenseSticker* IncenseSticker::create() {
    return ember::createWith<IncenseSticker>();
}

bool IncenseSticker::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    for (int number = 1; number <= IncenseStick::COUNT; ++number)
        setupIncenseSticker(number);
    match = parts().named(Name::MATCH);
    if (match) flame = IncenseStick::findParticle(partsOf(match));
    scheduleUpdate();
    return loadAndShow();
}

void IncenseSticker::loadLayer() {
    const bool allPlaced = hasUsed(ItemManager::INSENCE_STICKER_1) &&
                           hasUsed(ItemManager::INSENCE_STICKER_2) && hasUsed(ItemManager::INSENCE_STICKER_3);
    // The second test keeps the condition from being completed again on later redraws.
    if (allPlaced && !isComplate(Type::INCENSE_PLACED))
        ProgressManager::getInstance()->complateCondition(Type::INCENSE_PLACED);
}

bool IncenseSticker::isAllFire() {
    return isComplate(Type::INCENSE_1) && isComplate(Type::INCENSE_2) && isComplate(Type::INCENSE_3);
}

bool IncenseSticker::canAdd() {
    return IncenseStick::numberOfBox(ItemManager::getInstance()->getCurrentItemType()) != 0;
}

void IncenseSticker::close() {
    closeItself(kCloseBlockSeconds, nullptr, 0, kCloseDelay);  // no sound of its own
}

void IncenseSticker::setupIncenseSticker(int number) {
    ember::Widget* widget = parts().numbered(number);
    sticks.emplace_back(number, widget, partsOf(widget)).showByOpacity();
    // The handler keeps an index, not a reference: sticks is still growing here, and the next
    // emplace_back may move its elements.
    setWidgetEvent(widget, [this, index = sticks.size() - 1] { tapStick(sticks[index]); });
}

void IncenseSticker::tapStick(const IncenseStick& stick) {
    // A stick that is already lit is left alone, so the match cannot start its effects twice.
    if (stick.isPlaced() && !stick.isLit() && isSelected(ItemManager::MATCH)) {
        ProgressManager::getInstance()->complateCondition(stick.getCondition());
        fire(stick);
    }
    if (canAdd()) addStick();
}

void IncenseSticker::addStick() {
    const ItemManager::ItemType box = ItemManager::getInstance()->getCurrentItemType();
    // Relies on canAdd having been true: for another item the number would be 0 and the index out
    // of range. Box 3 gives index 2.
    const IncenseStick& stick = sticks.at(static_cast<size_t>(IncenseStick::numberOfBox(box) - 1));
    if (ember::Widget* widget = stick.getWidget()) widget->runAction(ember::FadeIn::create(kPlaceSeconds));
    GameManager::getInstance()->beginIgnoringInteractionEvents(kPlaceSeconds);
    ItemManager::getInstance()->removeItem(box);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, kPlaceVolume);
    // Must follow removeItem, since loadLayer counts used boxes and would otherwise miss the one
    // just placed.
    loadLayer();
}

void IncenseSticker::fire(const IncenseStick& stick) {
    // tapStick has completed this stick's condition beforehand, so the last stick already counts
    // here.
    const bool allLit = isAllFire();
    if (allLit) ItemManager::getInstance()->removeItem(ItemManager::MATCH);  // used up
    if (match && stick.getWidget()) {
        // One match serves all three sticks, so it is moved to the tapped one before it fades in.
        match->setPosition(stick.getWidget()->getPosition());
        match->runAction(
            ember::Sequence::create({ember::FadeIn::create(kMatchFade), ember::DelayTime::create(kMatchBurn),
                                     ember::FadeOut::create(kMatchFade)}));
    }
    stick.fadeFireIn(kFireFade);
    DelayedCall::after(*this, kFlameDelay, [this] { showFlame(true); });
    // Holding a reference is possible here because sticks no longer grows once init is done. The
    // flame goes out and the smoke appears in the same step, 2 s after the tap, just as the match
    // starts to fade.
    DelayedCall::after(*this, kSmokeDelay, [this, &stick] {
        showFlame(false);
        stick.showSmoke(true);
    });
    if (allLit && isComplate(Type::ALTAR_VIEW)) close();
    GameManager::getInstance()->beginIgnoringInteractionEvents(kLightBlockSeconds);
}

void IncenseSticker::showFlame(bool shown) const {
    if (ember::Particle* particle = flame.get()) particle->setVisible(shown);
}

void IncenseSticker::update(float) {}
