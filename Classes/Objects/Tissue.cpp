/*
 * Handles a drag in two places: the tissue's own listener marks it as held in its tag, and
 * touchMoved() moves it only while that mark stands. Once it is high enough, useTissue() counts
 * the pull in counter, and placeNextTissue() later puts the same widget back as the next tissue.
 * The fifth pull also calls open().
 */
#include "Objects/Tissue.h"

#include <cstdint>

#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"

namespace {
using Type = ProgressManager::ConditionType;

// The tissue's flag in its tag: a touch that began on it is still down.
constexpr int kHeld = 1;
constexpr int kFree = 0;
constexpr int kTissueCount = 5;
// Pulls stop counting after the sixth.
constexpr float kMaxPulls = 6;

const ember::Vec2 kTissuePlace(320, 400);
const ember::Vec2 kNextPlace(320, 308);
const ember::Vec2 kOutOfSight(320, 2100);
constexpr float kFingerAbove = 200;
constexpr float kPulledOutY = 500;
// From the fourth pull on no tissue is left to peek out.
constexpr float kLastPeek = 4;

constexpr float kPullVolume = 0.5f;
constexpr float kPullBlockSeconds = 0.5f;
constexpr float kPullSeconds = 0.2f;
const ember::Vec2 kPullStep(0, 100);
constexpr float kNextDelay = 0.3f;

constexpr float kOpenBlockSeconds = 2.5f;
constexpr float kGreatDelay = 2;
constexpr float kGreatVolume = 1.0f;
constexpr float kBoxDelay = 1;
constexpr float kBoxFadeSeconds = 1;
constexpr uint8_t kShown = 255;
}  // namespace

Tissue* Tissue::create() {
    return ember::createWith<Tissue>();
}

bool Tissue::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    box = parts().named(Name::BOX);
    item = parts().named(Name::ITEM);
    tissue = partsOf(box).named(Name::TISSUE);
    obj = partsOf(box).named(Name::OBJ);
    setItemEvent(ItemManager::BATTERY_1, item);
    if (tissue) {
        tissue->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            using Event = ember::Widget::TouchEventType;
            if (type == Event::BEGAN) tissue->setTag(kHeld);
            if (type != Event::ENDED && type != Event::CANCELED) return;
            tissue->setPositionY(kTissuePlace.y);
            tissue->setTag(kFree);
        });
    }
    scheduleUpdate();
    return loadAndShow();
}

void Tissue::loadLayer() {
    const bool emptied = isComplate(Type::TISSUE);
    // setItemEvent() shows the battery until it is got, so this line also hides it while tissues
    // remain; loadLayer() therefore has to run after that binding in init().
    if (item) item->setVisible(emptied && !hasGot(ItemManager::BATTERY_1));
    if (box) box->setVisible(!emptied);
    if (tissue) {
        tissue->setVisible(!emptied);
        tissue->setTag(kFree);
    }
}

void Tissue::touch(ember::Vec2 point) {
    touchStart = point;
}

void Tissue::touchMoved(ember::Vec2 point) {
    if (!tissue || tissue->getTag() != kHeld) return;
    // The finger has to pass 700 to pull the tissue out: at 700 the tissue sits at exactly 500,
    // which is not yet enough.
    if (touchStart.y < point.y) tissue->setPositionY(point.y - kFingerAbove);
    if (tissue->getPositionY() > kPulledOutY) useTissue();
}

void Tissue::useTissue() {
    if (!tissue || counter >= kMaxPulls) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TISSUE, kPullVolume);
    GameManager::getInstance()->beginIgnoringInteractionEvents(kPullBlockSeconds);
    tissue->runAction(ember::Spawn::create(
        {ember::FadeOut::create(kPullSeconds), ember::MoveBy::create(kPullSeconds, kPullStep)}));
    // Further moves of the same touch now fail the tag check in touchMoved(), so one drag counts
    // as one pull.
    tissue->setTag(kFree);  // the drag ends here
    if (obj) obj->runAction(ember::MoveBy::create(kPullSeconds, kPullStep));
    // The 0.3 s wait outlasts the 0.2 s fade and move, so they no longer act on the widgets when
    // these are put back.
    DelayedCall::after(*this, kNextDelay, [this] { placeNextTissue(); });
    counter += 1;
    // Equality rather than "at least": the check at the top would let a sixth pull through, and
    // the box must open only once.
    if (counter == kTissueCount) open();
}

void Tissue::placeNextTissue() {
    tissue->setPosition(kTissuePlace);
    // counter already includes the pull just made. After the fourth, the last tissue is shown with
    // nothing peeking out behind it; after the fifth, the tissue stays transparent too. Otherwise
    // the opacity has to be restored, because the pull faded it to 0.
    tissue->setOpacity(counter == kTissueCount ? 0 : kShown);
    if (obj) obj->setPosition(counter >= kLastPeek ? kOutOfSight : kNextPlace);
}

void Tissue::open() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(kOpenBlockSeconds);
    // On the scene layer, so the cheer is still heard when the box is left before it.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, kGreatVolume, kGreatDelay);
    // Completed before the animation rather than after it, so a view left early opens next time
    // with the battery instead of a full box.
    ProgressManager::getInstance()->complateCondition(Type::TISSUE);
    if (box) {
        box->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kBoxDelay), ember::FadeOut::create(kBoxFadeSeconds)}));
    }
    // The battery appears as the box starts to fade, at 1 s; the fade ends at 2 s, within the 2.5
    // s input block.
    DelayedCall::after(*this, kBoxDelay, [this] {
        if (item) item->setVisible(true);
        if (tissue) tissue->setVisible(false);
    });
}

void Tissue::update(float) {}
