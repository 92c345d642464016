/*
 * Runs the catching game from title screen to win. The start and tutorial taps lead to
 * finishTutorial(), which sets `playing`; from then on a tap goes through touch(), scoopUp() and
 * catchObject() to eatSomen(), which ends in swallow() or throwAway(). The field moves from init()
 * on, whether or not `playing` is set. An object's tag tells moveField() whether to shift it and
 * its opacity tells touch() whether taps count, so a respawn has to restore both. Delayed calls
 * and timed input blocks hold the steps together, so a changed duration must be checked against
 * the others.
 */
#include "Game/FirstGameLayer.h"

#include <cmath>
#include <string>

#include "Data/Condition.h"
#include "Data/MessageConstants.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/PhysicsBody.h"
#include "ember/Random.h"
#include "ember/TextWidget.h"

namespace {
using Type = ProgressManager::ConditionType;

constexpr float kPhysicsSpeed = 1.0f;
constexpr int kPageCount = 2;

constexpr float kTitleFade = 1.0f;
constexpr float kTutorialDelay = 0.6f;
constexpr float kFirstPageFade = 1.0f;

constexpr float kWhiteFade = 0.5f;
constexpr float kFrameFade = 1.0f;
constexpr float kPlayDelay = 1.2f;
constexpr float kPlayBlock = 2.0f;
constexpr int kFlashDepth = 100;
constexpr float kFlashIn = 1.0f;
constexpr float kFlashStay = 0.5f;
constexpr float kFlashOut = 1.0f;
constexpr float kBodyDelay = 3.0f;

// The boy's body: it touches nothing, with no gravity and no other body.
constexpr float kBodyRadiusShare = 0.2f;
const ember::PhysicsMaterial kBodyMaterial(10.0f, 0.5f, 10.0f);
constexpr float kBodyMass = 50;
constexpr uint32_t kPlayerCategory = 1;
constexpr uint32_t kNoCollision = 0;
constexpr uint32_t kObjectCategory = 2;

constexpr int kObjectSpeed = 3;
constexpr int kSpeedPerNoodle = 2;
constexpr float kGoneX = -100;
constexpr int kDrawnPictures = 6;  // the seventh picture is never drawn
constexpr int kSpawnX = 700;
constexpr int kSpawnRange = 640;
constexpr float kSpawnY = 296;
constexpr int kMovingTag = 100;
constexpr int kStoppedTag = -1;
constexpr int kMovingOnTag = 1;
constexpr uint8_t kOpaque = 255;

constexpr float kTapBlock = 0.1f;
constexpr float kScoopSeconds = 0.1f;
constexpr float kZoneMin = -50;
constexpr float kZoneMax = 200;
constexpr float kFirstObjectMin = 0;

constexpr float kEatBlock = 3.0f;
const ember::Vec2 kNoodleMouth(98, 378);
const ember::Vec2 kFishMouth(105, 406);
constexpr float kMouthRotation = 90;
constexpr float kFaceDelay = 0.5f;
constexpr float kFaceSeconds = 1.0f;
constexpr float kCatchSeconds = 1.5f;
constexpr float kNoodleDoneSeconds = 2.5f;
constexpr float kFishDoneSeconds = 1.5f;

constexpr float kEatVolume = 1.0f;
constexpr double kGaugeStep = 0.2;
constexpr double kGaugeStepAfterEnding = 0.1;
constexpr double kGaugeFull = 0.1;
constexpr float kNoodleFade = 0.5f;
constexpr float kFishFlight = 1.0f;
const ember::Vec2 kFishRise(0, 200);
constexpr float kFishSpin = 800;

constexpr float kClearDelay = 1.0f;
constexpr float kClapVolume = 1.0f;
constexpr float kClapDelay = 2.0f;
constexpr float kClearBlock = 10.0f;
constexpr float kClearPictureDelay = 1.0f;
constexpr float kClearPictureFade = 2.0f;
constexpr float kClearPictureStay = 2.0f;

GameManager* blocking() {
    return GameManager::getInstance();
}

SoundManager* sound() {
    return SoundManager::getInstance();
}

bool inCatchZone(const ember::Node* object) {
    return object->getPositionX() > kZoneMin && object->getPositionX() < kZoneMax;
}
}  // namespace

FirstGameLayer* FirstGameLayer::create() {
    return ember::createWith<FirstGameLayer>();
}

bool FirstGameLayer::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerFile(LAYER_NAME, Type::MINI_GAME_1, kPhysicsSpeed)) return false;
    afterEnding = ProgressManager::getInstance()->getCondition(Type::GAME_CLEAR)->isComplate();
    title = parts().named<ember::ImageView>(Name::TITLE);
    clear = parts().named(Name::CLEAR);
    start = parts().named(Name::START);
    player = parts().named<ember::ImageView>(Name::ME);
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i] = parts().named<ember::ImageView>(Name::OBJ + std::to_string(i + 1));
    for (size_t i = 0; i < arms.size(); ++i)
        arms[i] = parts().named<ember::ImageView>(Name::ARM + std::to_string(i + 1));
    gauge = parts().named<ember::ImageView>(Name::GAUGE);
    gaugeCover = gauge ? ObjectParts(LAYER_NAME, gauge).named(Name::BLACK) : nullptr;
    face = parts().named<ember::ImageView>(Name::FACE);
    for (size_t p = 0; p < SCROLL_SPEED.size(); ++p) {
        // Strip p owns two neighbouring tags: strip 0 has 0 and 1, strip 1 has 2 and 3.
        const int tag = static_cast<int>(2 * p);
        strips.emplace_back(parts().tagged<ember::ImageView>(tag), parts().tagged<ember::ImageView>(tag + 1));
    }
    findTutorialParts(kPageCount);
    // Leaving before scheduleUpdate() and the handlers matters, because update() and the tap paths
    // use the parts without checking for null.
    if (!hasParts()) return true;  // each missing part has been logged; the game stays inert

    setWidgetEvent(start, [this](ember::Ref*) { startGame(); });
    setWidgetEvent(black, [this](ember::Ref*) { tutorial(); });
    scheduleUpdate();
    return true;
}

bool FirstGameLayer::hasParts() const {
    for (const auto& [first, second] : strips) {
        if (!first || !second) return false;
    }
    for (const auto* part : objects) {
        if (!part) return false;
    }
    for (const auto* part : arms) {
        if (!part) return false;
    }
    return title && clear && start && player && gauge && gaugeCover && face && hasTutorialParts();
}

// --- title and tutorial ---------------------------------------------------------------------

void FirstGameLayer::startGame() {
    start->setTouchEnabled(false);
    if (tutorialPage != 0) return;
    pressStart();
    title->runAction(ember::FadeOut::create(kTitleFade));
    start->runAction(ember::FadeOut::create(kTitleFade));
    DelayedCall::after(*this, kTutorialDelay, [this] { startAnimation(); });
}

void FirstGameLayer::startAnimation() {
    // At 0.6 s the 1 s title fade is only partly done, so the title is hidden outright.
    title->setVisible(false);
    setup();
    tutorial();
    pages.front()->runAction(ember::FadeTo::create(kFirstPageFade, kOpaque));
    frame->runAction(ember::FadeIn::create(kFirstPageFade));
}

void FirstGameLayer::setup() {
    scheduleUpdate();
}

// All delays count from the same moment. The black is full from 1.0 to 1.5 s, so the gauge appears
// under it at 1.2 s; the flash is over at 2.5 s and the body follows at 3 s. Input is blocked for
// 2 s, so `playing` is already set when taps get through.
void FirstGameLayer::finishTutorial() {
    runAction(ember::FadeOut::create(kWhiteFade));
    frame->runAction(ember::FadeOut::create(kFrameFade));
    DelayedCall::after(*this, kPlayDelay, [this] {
        playing = true;
        gauge->setVisible(true);
    });
    blocking()->beginIgnoringInteractionEvents(kPlayBlock);
    black->setTouchEnabled(false);
    black->setLocalZOrder(kFlashDepth);
    black->runAction(
        ember::Sequence::create({ember::FadeIn::create(kFlashIn), ember::DelayTime::create(kFlashStay),
                                 ember::FadeOut::create(kFlashOut)}));
    DelayedCall::after(*this, kBodyDelay, [this] { addPlayerBody(); });
}

void FirstGameLayer::addPlayerBody() {
    // The content width is unscaled, so the world scale is applied by hand, and abs() keeps a
    // mirrored picture's radius positive: width 200 at scale -0.5 gives 200 * 0.2 * 0.5 = 20.
    const float radius =
        player->getContentSize().width * kBodyRadiusShare * std::abs(player->getNodeToWorldScaleX());
    auto* body = ember::PhysicsBody::createCircle(radius, kBodyMaterial);
    body->setDynamic(true);
    body->setMass(kBodyMass);
    body->setCategoryBitmask(kPlayerCategory);
    body->setCollisionBitmask(kNoCollision);
    body->setContactTestBitmask(kObjectCategory);
    player->setPhysicsBody(body);
}

// --- the field ------------------------------------------------------------------------------

void FirstGameLayer::update(float) {
    moveField();
}

void FirstGameLayer::moveField() {
    // The step is 3 at first, 5 after one eaten noodle and 7 after two.
    const auto step = static_cast<float>(kObjectSpeed + speedBonus);
    for (ember::ImageView* object : objects) {
        if (object->getTag() != kStoppedTag) object->setPositionX(object->getPositionX() - step);
    }
    // One respawn a frame: the further left goes first.
    ember::ImageView* left =
        objects[0]->getPositionX() <= objects[1]->getPositionX() ? objects[0] : objects[1];
    // If both objects are past -100, the second one waits for the next frame, when the respawned
    // one is back on the right.
    if (left->getPositionX() < kGoneX) createObject(left);
    for (size_t p = 0; p < strips.size(); ++p)
        scrollStrip(strips[p], SCROLL_SPEED[p]);
}

// The same widget is reused, so the traces of the last catch must be undone: a noodle ends at
// opacity 0, a fish ends turned. Without full opacity here touch() would refuse every later scoop.
void FirstGameLayer::createObject(ember::ImageView* object) {
    auto* random = ember::Random::getInstance();
    object->stopAllActions();
    object->loadTexture(OBJECT_NAMES[static_cast<size_t>(random->next() % kDrawnPictures)]);
    object->setPosition(static_cast<float>(kSpawnX + random->next() % kSpawnRange), kSpawnY);
    object->setOpacity(kOpaque);
    object->setRotation(0);
    object->setTag(kMovingTag);
}

// The pair keeps the left image first: the one that leaves on the left goes behind the other.
void FirstGameLayer::scrollStrip(Strip& strip, float speed) {
    auto& [first, second] = strip;
    first->setPositionX(first->getPositionX() - speed);
    second->setPositionX(second->getPositionX() - speed);
    const float width = first->getContentSize().width;
    // With width 640 and speed 4, `first` stays at -640 but at -644 jumps to -4 + 640 = 636.
    // Placing it relative to the other image keeps the overshoot from opening a gap.
    if (first->getPositionX() < -width) {
        first->setPositionX(second->getPositionX() + width);
        std::swap(first, second);
    } else if (second->getPositionX() > width) {
        second->setPositionX(first->getPositionX() - width);
        std::swap(first, second);
    }
}

// --- catching -------------------------------------------------------------------------------

void FirstGameLayer::touch(ember::Vec2) {
    if (!playing || cleared) return;
    // An eaten noodle stays at opacity 0 until its respawn, so no scoop starts before then.
    // Released at x 98 with step 5, it needs 40 frames: 98 - 40 * 5 = -102, the first value below
    // -100.
    if (objects[0]->getOpacity() == kOpaque && objects[1]->getOpacity() == kOpaque) scoopUp();
    blocking()->createTouchBlockLayer(kTapBlock);
}

void FirstGameLayer::scoopUp() {
    arms[0]->setVisible(false);
    arms[1]->setVisible(true);
    DelayedCall::after(*this, kScoopSeconds, [this] {
        arms[0]->setVisible(true);
        arms[1]->setVisible(false);
        // Comes after the arms are reset, because a catch hides arms 1 and 2 and shows arm 3; the
        // other order would leave two arms visible.
        catchObject();
    });
}

void FirstGameLayer::catchObject() {
    ember::ImageView* first = objects[0];
    ember::ImageView* second = objects[1];
    if (!inCatchZone(first) && !inCatchZone(second)) return;
    const bool firstAhead = first->getPositionX() > kFirstObjectMin && first->getPositionX() < kZoneMax;
    ember::ImageView* candidate = firstAhead ? first : second;
    // A noodle in the second slot replaces the earlier pick: with a fish at 120 in objects[0] and
    // a noodle at 40 in objects[1], the noodle is taken.
    if (inCatchZone(second) && isNoodle(second)) candidate = second;
    // The tag works as a lock: an object already at the mouth can't be caught and counted twice.
    if (candidate->getTag() == kStoppedTag) return;
    candidate->setTag(kStoppedTag);
    eatSomen(candidate);
}

void FirstGameLayer::eatSomen(ember::ImageView* object) {
    const bool noodle = isNoodle(object);
    // Three seconds outlast both releases below, 2.5 s for a noodle and 1.5 s for a fish, so no
    // tap can scoop during the eating pose.
    blocking()->beginIgnoringInteractionEvents(kEatBlock);
    arms[0]->setVisible(false);
    arms[1]->setVisible(false);
    arms[2]->setVisible(true);
    object->setPosition(noodle ? kNoodleMouth : kFishMouth);
    object->setRotation(kMouthRotation);
    // A fish makes the boy pull a face for a second.
    face->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kFaceDelay), ember::FadeTo::create(0, noodle ? 0 : kOpaque),
         ember::DelayTime::create(kFaceSeconds), ember::FadeOut::create(0)}));
    DelayedCall::after(*this, kCatchSeconds,
                       [this, object, noodle] { noodle ? swallow(object) : throwAway(object); });
    // A noodle is held past its fade, which runs from 1.5 to 2.0 s. A fish is released as its
    // flight starts, so it drifts while it rises.
    DelayedCall::after(*this, noodle ? kNoodleDoneSeconds : kFishDoneSeconds, [this, object] {
        arms[0]->setVisible(true);
        arms[2]->setVisible(false);
        object->setTag(kMovingOnTag);  // drifts on until it is respawned
    });
}

void FirstGameLayer::swallow(ember::ImageView* noodle) {
    sound()->soundEffect(SoundManager::fileName::RAMEN, kEatVolume);
    speedBonus += kSpeedPerNoodle;
    // The cover shrinks as the gauge fills. From a scale of 1.0, steps of 0.2 win on the fifth
    // noodle, at about 0. Steps of 0.1 win on the ninth, where float rounding leaves about
    // 0.0999999, just under the limit; different rounding in lowerGauge() could ask for a tenth.
    gaugeCover->setScaleY(
        lowerGauge(gaugeCover->getScaleY(), afterEnding ? kGaugeStepAfterEnding : kGaugeStep));
    noodle->runAction(
        ember::Sequence::create({ember::FadeOut::create(kNoodleFade), ember::CallFunc::create([this] {
                                     if (static_cast<double>(gaugeCover->getScaleY()) < kGaugeFull)
                                         clearAnimation();
                                 })}));
}

void FirstGameLayer::throwAway(ember::ImageView* fish) {
    sound()->soundEffect(SoundManager::fileName::JUMP, kEatVolume);
    fish->runAction(ember::Spawn::create(
        {ember::MoveBy::create(kFishFlight, kFishRise), ember::RotateTo::create(kFishFlight, kFishSpin)}));
}

float FirstGameLayer::lowerGauge(float scale, double step) {
    return static_cast<float>(static_cast<double>(scale) - step);
}

// Goes by the loaded file name, so the equal entry at index 3 counts too, and a noodle picture
// under another name would be treated as a fish.
bool FirstGameLayer::isNoodle(const ember::ImageView* object) {
    return object->getTextureFile() == OBJECT_NAMES.front();
}

// --- the end --------------------------------------------------------------------------------

void FirstGameLayer::clearAnimation() {
    // Set at once, so touch() refuses scoops in the second before the blocker exists.
    cleared = true;
    if (ember::PhysicsBody* body = player->getPhysicsBody()) body->setCategoryBitmask(0);
    player->stopAllActions();
    // After this delay the picture waits 1 s, fades in for 2 s and stays 2 s, so close() comes 1 +
    // 1 + 2 + 2 = 6 s after the win. The 10 s blocker covers the 5 s that remain by then.
    DelayedCall::after(*this, kClearDelay, [this] {
        sound()->soundEffect(SoundManager::fileName::CLAP, kClapVolume, kClapDelay);
        blocking()->createTouchBlockLayer(kClearBlock);
        clear->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kClearPictureDelay), ember::FadeIn::create(kClearPictureFade),
             ember::DelayTime::create(kClearPictureStay), ember::CallFunc::create([this] { close(); })}));
    });
}

void FirstGameLayer::collision() {
    if (!hasParts()) return;
    showParticle(player->getPosition());
    // `cleared` only stops taps; the drift has to be stopped separately.
    unscheduleUpdate();
    cleared = true;
}

void FirstGameLayer::localize() {
    if (!hasParts()) return;
    namespace Name = ObjectConstants::ObjectName;
    static constexpr const char* kPageTexts[kPageCount] = {MessageConstants::FrameLayer::EN_GAME_1_1,
                                                           MessageConstants::FrameLayer::EN_GAME_1_2};
    // kPageTexts has two entries, so `pages` must not hold more; a page without a label is
    // skipped.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (auto* label = ObjectParts(LAYER_NAME, pages[i]).named<ember::TextWidget>(Name::LABEL))
            label->setString(kPageTexts[i]);
    }
    title->loadTexture(TITLE_EN);
}
