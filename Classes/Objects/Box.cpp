/*
 * Plays the two scenes of the box: a tap with the miser selected starts the fight, and after it a
 * tap with the cutter cuts the box open and uncovers the item. Both are timed action chains, so
 * the constants below depend on each other. The fight runs startButtle, flying, launchMiser,
 * showShine and endFlight in turn, with showParticle beside it. Interaction is blocked while
 * either scene plays; loadLayer draws the resting state from the used and collected items.
 */
#include "Objects/Box.h"

#include "Data/Constants.h"
#include "Data/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Objects/DelayedCall.h"
#include "Objects/DelayedEffect.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Particle.h"
#include "ember/PhysicsBody.h"
#include "ember/RefPtr.h"
#include "ember/Widget.h"

namespace {
// The fight, timed from the tap: the miser fades in and waits, the figure waits, and both meet.
constexpr float kMiserFade = 1.0f;
constexpr float kMiserWait = 1.0f;
constexpr float kFigureWait = 2.0f;
constexpr float kRunSeconds = 0.2f;
const ember::Vec2 kMeetingPoint(337, 410);
constexpr float kBurstDelay = 2.2f;
constexpr float kBurstSeconds = 2.0f;
constexpr float kBurstScale = 0.5f;
constexpr int kBurstZOrder = 100;
constexpr float kCollisionVolume = 0.7f;
// The flight of the group "action_", from the meeting.
constexpr float kFlightDelay = 1.0f;
constexpr float kFlightFade = 1.0f;
// Longer than the 3.7 s of spin and vanishing, so the miser is gone before the shine appears.
constexpr float kAirborneSeconds = 5.0f;
constexpr float kShineSeconds = 2.0f;
constexpr float kShineVolume = 0.5f;
constexpr float kJumpVolume = 1.0f;
const ember::Vec2 kFigureRest(400, 450);
const ember::Vec2 kHobbyPlace(218, 356);
const ember::Vec2 kFlightGravity(0, -500);
constexpr float kFlightSpeed = 0.75f;
const ember::Vec2 kThrow(0, 900);
// One hundred steps 0.035 s apart take about 3.5 s and leave 0.965 to the power 100, under 3
// percent of the size, just before the 3.6 s spin ends.
constexpr int kShrinkSteps = 100;
constexpr float kShrinkInterval = 0.035f;
constexpr float kShrinkFactor = 0.965f;
constexpr float kSpinSeconds = 3.6f;
constexpr float kSpinDegrees = 1000;
constexpr float kVanishSeconds = 0.1f;
// The miser's body.
constexpr float kRadiusOfWidth = 0.25f;
constexpr float kDensity = 10;
constexpr float kRestitution = 0.5f;
constexpr float kFriction = 10;
constexpr float kMass = 50;
// The cut, timed from the tap.
constexpr float kOpenDelay = 3.0f;
constexpr float kOpenFade = 0.5f;
constexpr float kBladeFade = 1.0f;
constexpr float kBladeWait = 0.5f;
constexpr float kBladeRun = 1.0f;
const ember::Vec2 kBladeEnd(812, 180);
// The blade's fade and wait, 1 + 0.5 s, so the sound starts with its run.
constexpr float kCutterDelay = 1.5f;
constexpr float kGreatDelay = 4.0f;
constexpr float kCutVolume = 1.0f;
// Covers the whole cut: the opening is fully shown at 3.5 s and the last sound starts at 4 s.
constexpr float kCutBlockSeconds = 4.5f;
constexpr uint8_t kShown = 255;

GameManager* blocking() {
    return GameManager::getInstance();
}
}  // namespace

Box* Box::create() {
    return ember::createWith<Box>();
}

bool Box::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerName(LAYER_NAME)) return false;
    figure = parts().named(Name::OBJ);
    cutOpen = parts().named(Name::OPEN);
    item = parts().named(Name::ITEM);
    miser = parts().named(Name::MISER);
    hobby = parts().named(Name::HOBBY);
    blade = parts().named(Name::AX);
    flight = parts().named(Name::ACTION_);
    if (flight) {
        flyingMiser = partsOf(flight).named(Name::MISER);
        shine = partsOf(flight).named<ember::Particle>(Name::PARTICLE);
    }
    // Without the full set no tap is bound, so the fight and the cut can use their parts
    // unchecked. loadLayer does not depend on this and checks its own pointers.
    if (!hasParts()) return loadAndShow();  // each missing part has been logged

    setItemEvent(ItemManager::INSENCE_STICKER_1, item);
    ember::Widget* front = currentView();
    front->setTouchEnabled(true);
    setWidgetEvent(front, [this] { tapBox(); });
    return loadAndShow();
}

void Box::loadLayer() {
    const bool opened = hasUsed(ItemManager::CUTTER);
    if (figure) figure->setVisible(!hasUsed(ItemManager::MISER));
    if (cutOpen) cutOpen->setOpacity(opened ? kShown : 0);
    if (item) item->setVisible(opened && !hasGot(ItemManager::INSENCE_STICKER_1));
}

void Box::tapBox() {
    // The return covers the used miser too, so a tap with it never reaches the cut. The cutter
    // works only once the miser is used, which fixes the order: fight first, then cut.
    if (isSelected(ItemManager::MISER)) {
        if (!hasUsed(ItemManager::MISER)) startButtle();
        return;
    }
    if (isSelected(ItemManager::CUTTER) && hasUsed(ItemManager::MISER)) cut();
}

void Box::startButtle() {
    // This call has no time limit; endFlight at the end of the action chain lifts it, about 12.2 s
    // after the tap: 2.2 s to the meeting, then 1 + 1 + 5 + 2 + 1 s.
    blocking()->beginIgnoringInteractionEvents();  // until the flight ends
    ItemManager::getInstance()->removeItem(ItemManager::MISER);
    figure->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kFigureWait), ember::MoveTo::create(kRunSeconds, kMeetingPoint)}));
    miser->runAction(
        ember::Sequence::create({ember::FadeIn::create(kMiserFade), ember::DelayTime::create(kMiserWait),
                                 ember::MoveTo::create(kRunSeconds, kMeetingPoint),
                                 ember::CallFunc::create([this] { flying(ItemManager::MISER); })}));
    // Started after the runs, so that in the frame they meet it sees the figure arrived.
    DelayedCall::after(*this, kBurstDelay, [this] { showParticle(); });
}

void Box::flying(ItemManager::ItemType) {
    flight->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kFlightDelay), ember::FadeIn::create(kFlightFade),
         ember::CallFunc::create([this] { launchMiser(); }), ember::DelayTime::create(kAirborneSeconds),
         ember::CallFunc::create([this] { showShine(); }), ember::DelayTime::create(kShineSeconds),
         ember::FadeOut::create(kFlightFade), ember::CallFunc::create([this] { endFlight(); })}));
}

// Runs with the group fully faded in, about 4.2 s after the tap. It hides the single figures and
// leaves the throw to the group's own miser.
void Box::launchMiser() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::JUMP, kJumpVolume);
    figure->setVisible(false);
    figure->setPosition(kFigureRest);
    hobby->setOpacity(0);
    miser->setVisible(false);
    SceneManager::getInstance()->setGravity(kFlightGravity, kFlightSpeed);
    // Attaches the physics body that the setVelocity call below needs, so it has to come first.
    setupObejct(flyingMiser, 0, 0, 0);  // it touches nothing
    auto* shrink = ember::CallFunc::create([this] {
        flyingMiser->setScale(flyingMiser->getScaleX() * kShrinkFactor,
                              flyingMiser->getScaleY() * kShrinkFactor);
    });
    currentView()->runAction(ember::Repeat::create(
        ember::Sequence::create({shrink, ember::DelayTime::create(kShrinkInterval)}), kShrinkSteps));
    flyingMiser->runAction(ember::Sequence::create(
        {ember::RotateTo::create(kSpinSeconds, kSpinDegrees), ember::FadeOut::create(kVanishSeconds)}));
    flyingMiser->getPhysicsBody()->setVelocity(kThrow);
}

void Box::showShine() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SHINE, kShineVolume);
    shine->setVisible(true);
    // Hidden as the group's fade-out begins, since flying waits the same kShineSeconds.
    DelayedCall::after(*this, kShineSeconds, [this] { shine->setVisible(false); });
}

void Box::endFlight() {
    hobby->setPosition(kHobbyPlace);
    // Set through the shared SceneManager, so the flight's gravity would otherwise still apply
    // after the flight.
    SceneManager::getInstance()->setGravity(ember::Vec2::ZERO, 0);
    blocking()->endIgnoringInteractionEvents();
}

void Box::showParticle() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, kCollisionVolume);
    ember::RefPtr<ember::Particle> star = ember::Particle::create(Constants::Particle::STAR);
    if (!star) return;
    star->resetSystem();
    star->setPosition(figure->getPosition());
    star->setScale(kBurstScale);
    currentView()->addChild(star.get(), kBurstZOrder);
    // The captured RefPtr keeps the burst alive until its removal 2 s later.
    DelayedCall::after(*this, kBurstSeconds, [star] { star->removeFromParent(); });
}

void Box::cut() {
    ItemManager::getInstance()->removeItem(ItemManager::CUTTER);
    // loadLayer hides the item while the box is uncut, and FadeIn changes only the opacity, so the
    // item is made visible at opacity 0 first.
    item->setVisible(true);
    item->setOpacity(0);
    for (ember::Widget* shown : {cutOpen, item}) {
        shown->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kOpenDelay), ember::FadeIn::create(kOpenFade)}));
    }
    blade->runAction(
        ember::Sequence::create({ember::FadeIn::create(kBladeFade), ember::DelayTime::create(kBladeWait),
                                 ember::MoveTo::create(kBladeRun, kBladeEnd)}));
    DelayedEffect::play(*this, kCutterDelay, SoundManager::fileName::CUTTER, kCutVolume);
    DelayedEffect::play(*this, kGreatDelay, SoundManager::fileName::GREATE, kCutVolume);
    blocking()->beginIgnoringInteractionEvents(kCutBlockSeconds);
}

void Box::setupObejct(ember::Widget* widget, uint32_t category, uint32_t collision, uint32_t contactTest) {
    // A quarter of the scaled width: 200 wide at scale 0.5 gives 200 * 0.25 * 0.5 = 25.
    const float radius = widget->getContentSize().width * kRadiusOfWidth * widget->getScale();
    auto* body = ember::PhysicsBody::createCircle(
        radius, ember::PhysicsMaterial(kDensity, kRestitution, kFriction), ember::Vec2::ZERO);
    body->setDynamic(true);
    body->setMass(kMass);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contactTest);
    widget->setPhysicsBody(body);
}

void Box::update(float) {}
