/*
 * Plays a drum memory game as a chain of delayed calls that alternate between a demonstration and
 * the player's answer. With playerTurn false, setup() starts demoPlay(), whose last call is
 * startPlayerTurn(); that sets the flag and returns to setup() through reset(). Idle boy,
 * demonstration and player all strike through strikeDrum(), which records the strike and has
 * judge() count it later. A judged stage leads back to reset(), or to clearAnimation() and close()
 * after the last one. The delays depend on one another, so changing one can reorder the steps.
 */
#include "Game/SecondGameLayer.h"

#include <string>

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

constexpr float kPhysicsSpeed = 2.0f;
constexpr int kPageCount = 3;
constexpr int kDrumCount = 4;
constexpr int kFirstStageStrikes = 3;

constexpr float kTakoyakiSeconds = 0.5f;
constexpr float kIdleSeconds = 1.0f;

constexpr float kStartFade = 1.0f;
// Delay and fade add up to 2 s, the time pressStart() blocks input, so the first page is fully
// shown when taps count again.
constexpr float kFirstPageDelay = 1.0f;
constexpr float kFirstPageFade = 1.0f;
constexpr uint8_t kOpaque = 255;

constexpr float kWhiteFade = 0.5f;
constexpr float kFrameFade = 1.0f;
// Equals the fade-in of flashBlack(), started in the same call, so setup() rearranges the stage
// once the black is complete.
constexpr float kFirstStageDelay = 0.5f;

// The boy's place and body, which touches nothing.
const ember::Vec2 kBoyPlace(400, 150);
constexpr float kBodyRadiusShare = 0.85f;
const ember::PhysicsMaterial kBodyMaterial(1.0f, 0.5f, 0.5f);
constexpr float kBodyVelocityLimit = 350;
constexpr float kBodyMoment = 500000;
constexpr uint32_t kPlayerCategory = 1;
constexpr uint32_t kNoCollision = 0;
constexpr uint32_t kObjectCategory = 2;

constexpr float kMessageIn = 0.2f;
constexpr float kMessageStay = 2.0f;
constexpr float kMessageOut = 0.2f;
constexpr double kDemoSpacing = 1.5;
// Leaves time before the first strike for the message, 0.2 + 2 + 0.2 = 2.4 s, and for the black
// flash, which ends 3 s after setup().
constexpr double kDemoLead = 4.5;
constexpr float kStrikeMessageDelay = 1.5f;
// Has to exceed the 1 + 0.5 = 1.5 s after which reset() runs setup(), because setup() begins the
// input block again.
constexpr float kTurnBlockEnd = 3.0f;

constexpr float kStrikeBlock = 0.5f;
constexpr float kLastStrikeBlock = 2.0f;
constexpr float kStrikePose = 0.2f;
constexpr float kDrumVolume = 1.0f;
// Longer than the two poses, 0.2 + 0.2 = 0.4 s, so the boy is back at rest when a strike is
// counted, and shorter than the 1.5 s between demonstration strikes.
constexpr float kJudgeDelay = 0.5f;
constexpr float kResultVolume = 1.0f;
constexpr float kApplauseVolume = 0.7f;
constexpr float kApplauseDelay = 1.0f;

constexpr float kResetDelay = 1.0f;
constexpr float kResetBlock = 3.0f;
constexpr float kSetupInFlash = 0.5f;

// Outlasts the 3 + 2 + 4 = 9 s until the clear picture's sequence calls close().
constexpr float kClearBlock = 10.0f;
constexpr float kClapVolume = 1.0f;
constexpr float kClapDelay = 3.0f;
constexpr float kMessageFadeOut = 1.0f;
constexpr float kClearPictureDelay = 3.0f;
constexpr float kClearPictureFade = 2.0f;
constexpr float kClearPictureStay = 4.0f;

GameManager* blocking() {
    return GameManager::getInstance();
}

SoundManager* sound() {
    return SoundManager::getInstance();
}

void playDrum() {
    sound()->soundEffect(SoundManager::fileName::TAIKO, kDrumVolume);
}
}  // namespace

SecondGameLayer* SecondGameLayer::create() {
    return ember::createWith<SecondGameLayer>();
}

bool SecondGameLayer::init() {
    namespace Name = ObjectConstants::ObjectName;
    if (!initWithLayerFile(LAYER_NAME, Type::MINI_GAME_2, kPhysicsSpeed)) return false;
    title = parts().named<ember::ImageView>(Name::TITLE);
    clear = parts().named(Name::CLEAR);
    score = parts().named<ember::ImageView>(Name::SCORE);
    // The label sits inside the score picture, while parts() searches the root's direct children,
    // so it needs a lookup of its own.
    scoreLabel = score ? ObjectParts(LAYER_NAME, score).named<ember::TextWidget>(Name::LABEL) : nullptr;
    boy = parts().named<ember::ImageView>(Name::ME);
    start = parts().named<ember::ImageView>(Name::START);
    for (size_t i = 0; i < takoyaki.size(); ++i)
        takoyaki[i] = parts().numbered<ember::ImageView>(static_cast<int>(i + 1));
    message = parts().named<ember::TextWidget>(Name::MESSAGE);
    for (size_t i = 0; i < drums.size(); ++i)
        drums[i] = parts().named(Name::DRUM + std::to_string(i + 1));
    findTutorialParts(kPageCount);
    if (!hasParts()) return true;  // each missing part has been logged; the game stays inert

    for (ember::Widget* drum : drums) {
        // On the title screen the boy strikes the drums by direct calls; they take no taps until
        // setup() switches them on.
        drum->setTouchEnabled(false);
        setWidgetEvent(drum, [this, drum](ember::Ref*) { strikeDrum(drum); });
    }
    // The two start on different pictures and swap at the same pace, so they show opposite ones.
    takoyaki[0]->loadTexture(TAKOYAKI_1);
    takoyaki[1]->loadTexture(TAKOYAKI_2);
    for (ember::ImageView* picture : takoyaki)
        animateTakoyaki(picture);
    drumIdly();
    scheduleUpdate();
    setWidgetEvent(start, [this](ember::Ref*) { startGame(); });
    setWidgetEvent(black, [this](ember::Ref*) { tutorial(); });
    return true;
}

void SecondGameLayer::update(float) {
    moveField();
}

void SecondGameLayer::moveField() {}

bool SecondGameLayer::hasParts() const {
    for (const auto* drum : drums) {
        if (!drum) return false;
    }
    return title && clear && score && scoreLabel && boy && start && takoyaki[0] && takoyaki[1] && message &&
           hasTutorialParts();
}

void SecondGameLayer::animateTakoyaki(ember::ImageView* picture) {
    picture->runAction(ember::RepeatForever::create(ember::Sequence::create(
        {ember::DelayTime::create(kTakoyakiSeconds), ember::CallFunc::create([picture] {
             picture->loadTexture(picture->getTextureFile() == TAKOYAKI_1 ? TAKOYAKI_2 : TAKOYAKI_1);
         })})));
}

// The loop runs on the boy, so stopAllActions() on him ends it. A stroke takes 0.4 s and is over
// before the next beat.
void SecondGameLayer::drumIdly() {
    boy->runAction(ember::RepeatForever::create(ember::Sequence::create(
        {ember::DelayTime::create(kIdleSeconds),
         ember::CallFunc::create([this] { strikeDrum(drums[static_cast<size_t>(randomDrum())]); })})));
}

int SecondGameLayer::randomDrum() {
    // This relies on next() being zero or more: in C++ the remainder of a negative number is not
    // positive, and callers index drums with the result.
    return ember::Random::getInstance()->next() % kDrumCount;
}

// --- title and tutorial ---------------------------------------------------------------------

void SecondGameLayer::startGame() {
    start->setTouchEnabled(false);
    start->runAction(ember::FadeOut::create(kStartFade));
    // Once a page has been turned, a tap on "start" can no longer replay the title's fade and the
    // first page.
    if (tutorialPage != 0) return;
    pressStart();
    title->runAction(ember::FadeOut::create(kStartFade));
    for (ember::Widget* shown : {static_cast<ember::Widget*>(frame), pages.front()}) {
        shown->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kFirstPageDelay), ember::FadeTo::create(kFirstPageFade, kOpaque)}));
    }
    // As long as the first page is not yet opaque, this call does no more than let "black" take
    // taps.
    tutorial();
}

void SecondGameLayer::finishTutorial() {
    runAction(ember::FadeOut::create(kWhiteFade));
    frame->runAction(ember::FadeOut::create(kFrameFade));
    // An idle beat left running would keep moving the boy away from the place setup() gives him.
    boy->stopAllActions();
    DelayedCall::after(*this, kFirstStageDelay, [this] { setup(); });
    flashBlack();
}

// --- stages ---------------------------------------------------------------------------------

void SecondGameLayer::setup() {
    // The drums are switched on below even for the demonstration, so this block is what keeps the
    // player from striking during it. startPlayerTurn() schedules its end.
    blocking()->beginIgnoringInteractionEvents();
    title->setVisible(false);
    score->setVisible(true);
    // strikeDrum() leaves the boy at the last drum struck and in that drum's scale, so both are
    // put back.
    boy->setPosition(kBoyPlace);
    boy->setScale(1.0f);
    auto* body =
        ember::PhysicsBody::createCircle(boy->getContentSize().height * kBodyRadiusShare, kBodyMaterial);
    body->setDynamic(true);
    body->setVelocityLimit(kBodyVelocityLimit);
    body->setCategoryBitmask(kPlayerCategory);
    body->setRotationEnable(true);
    // The empty collision mask lets other bodies pass through the boy, while the contact mask
    // still asks for reports on bodies of category 2.
    body->setCollisionBitmask(kNoCollision);
    body->setContactTestBitmask(kObjectCategory);
    body->setMoment(kBodyMoment);
    boy->setPhysicsBody(body);
    scheduleUpdate();
    if (!playerTurn) demoPlay();
    for (ember::Widget* drum : drums)
        drum->setTouchEnabled(true);
    // judge() counted the demonstration's strikes too. Without this, a 3-strike stage would start
    // the player at 3, and the third tap would bring the count to 6 and never be judged.
    strikes = 0;
}

// The whole demonstration is scheduled at once. In the first stage the strikes fall at 4.5, 6 and
// 7.5 s and the player's turn at 3 * 1.5 + 4.5 = 9 s. The last strike is counted at 8 s, before
// playerTurn changes, so judge() does not take it for the player's.
void SecondGameLayer::demoPlay() {
    const int strikeCount = level + kFirstStageStrikes;
    showMessage(MESSAGE_MEMORIES_JP);
    boy->stopAllActions();
    // demoStrike() refills this strike by strike, so its size is the stage length only when the
    // demonstration is over.
    demoSequence.clear();
    playerTurn = false;
    for (int i = 0; i < strikeCount; ++i)
        DelayedCall::after(*this, static_cast<float>(i * kDemoSpacing + kDemoLead),
                           [this, i] { demoStrike(i); });
    DelayedCall::after(*this, static_cast<float>(strikeCount * kDemoSpacing + kDemoLead),
                       [this] { startPlayerTurn(); });
}

void SecondGameLayer::demoStrike(int index) {
    int drum = randomDrum();
    // Never one drum twice in a row; the first strike has nothing before it.
    while (index > 0 && !demoSequence.empty() && drum == demoSequence.back())
        drum = randomDrum();
    demoSequence.push_back(drum);
    strikeDrum(drums[static_cast<size_t>(drum)]);
}

void SecondGameLayer::startPlayerTurn() {
    // Set before reset(), whose setup() reads it 1.5 s later; left false, it would start another
    // demonstration in place of the player's turn.
    playerTurn = true;
    reset();
    // This is also when reset() reaches setup(), so the recorded strikes and their count are
    // cleared together, with input still blocked.
    DelayedCall::after(*this, kStrikeMessageDelay, [this] {
        showMessage(MESSAGE_STRIKE_JP);
        playerSequence.clear();  // the demonstration's own strikes were recorded too
    });
    DelayedCall::after(*this, kTurnBlockEnd, [] { blocking()->endIgnoringInteractionEvents(); });
}

// A sequence already running on the message is not stopped, so calls need at least 2.4 s between
// them to keep their fades apart.
void SecondGameLayer::showMessage(const char* text) {
    message->setString(text);
    message->runAction(
        ember::Sequence::create({ember::FadeIn::create(kMessageIn), ember::DelayTime::create(kMessageStay),
                                 ember::FadeOut::create(kMessageOut)}));
}

void SecondGameLayer::strikeDrum(ember::Widget* drum) {
    if (!drum || !hasParts()) return;
    if (playerTurn) {
        const bool stageStruck = strikes == static_cast<int>(demoSequence.size());
        blocking()->createTouchBlockLayer(stageStruck ? kLastStrikeBlock : kStrikeBlock);
    }
    boy->setPosition(drum->getPosition());
    // Only the vertical scale is taken, so a drum mirrored in x does not mirror the boy.
    boy->setScale(drum->getScaleY());
    // One stroke sounds twice, at 0.2 s with the striking picture and at 0.4 s with the resting
    // one.
    boy->runAction(
        ember::Sequence::create({ember::DelayTime::create(kStrikePose), ember::CallFunc::create([this] {
                                     boy->loadTexture(PLAYER_2);
                                     playDrum();
                                 }),
                                 ember::DelayTime::create(kStrikePose), ember::CallFunc::create([this] {
                                     boy->loadTexture(PLAYER_1);
                                     playDrum();
                                 })}));
    playerSequence.push_back(drum->getTag());
    DelayedCall::after(*this, kJudgeDelay, [this] { judge(); });
}

// A wrong strike does not end the stage early: the sequence is judged whole.
void SecondGameLayer::judge() {
    ++strikes;
    // Idle and demonstration strikes are counted but go no further. In a 3-strike stage the
    // player's first two strikes also return here, and the third is judged.
    if (!playerTurn || strikes != static_cast<int>(demoSequence.size())) return;
    // Cleared for either result, so that the setup() reached through reset() begins a new
    // demonstration.
    playerTurn = false;
    // This compares drum tags with indices into drums, so the scene file has to give each drum its
    // index as tag: the drum at index 2 needs tag 2.
    if (playerSequence != demoSequence) {
        sound()->soundEffect(SoundManager::fileName::INCORRECT, kResultVolume);
        reset();
        return;
    }
    ++level;
    sound()->soundEffect(SoundManager::fileName::CORRECT, kResultVolume);
    sound()->soundEffect(SoundManager::fileName::CLAP2, kApplauseVolume, kApplauseDelay);
    // level has just been raised, so the third right stage arrives here as 3. Returning before
    // reset() keeps the score label from showing a fourth stage.
    if (level == LAST_LEVEL) {
        clearAnimation();
        return;
    }
    reset();
}

void SecondGameLayer::reset() {
    DelayedCall::after(*this, kResetDelay, [this] {
        blocking()->createTouchBlockLayer(kResetBlock);
        flashBlack();
        // Nested in the outer call so that its 0.5 s count from the start of the flash. setScore()
        // sees the level judge() has already raised: after the first right stage it shows 2.
        DelayedCall::after(*this, kSetupInFlash, [this] {
            setup();
            setScore();
        });
    });
}

void SecondGameLayer::setScore() {
    scoreLabel->setString(std::to_string(level + 1));
}

// --- the end --------------------------------------------------------------------------------

void SecondGameLayer::clearAnimation() {
    cleared = true;
    blocking()->createTouchBlockLayer(kClearBlock);
    sound()->soundEffect(SoundManager::fileName::CLAP, kClapVolume, kClapDelay);
    // A message still in its showMessage() sequence would go on changing its opacity against this
    // fade-out.
    message->stopAllActions();
    message->runAction(ember::FadeOut::create(kMessageFadeOut));
    clear->runAction(ember::Sequence::create(
        {ember::DelayTime::create(kClearPictureDelay), ember::FadeIn::create(kClearPictureFade),
         ember::DelayTime::create(kClearPictureStay), ember::CallFunc::create([this] { close(); })}));
}

void SecondGameLayer::collision() {
    cleared = true;
}

void SecondGameLayer::startAnimation() {}

void SecondGameLayer::localize() {
    if (!hasParts()) return;
    namespace Name = ObjectConstants::ObjectName;
    static constexpr const char* kPageTexts[kPageCount] = {MessageConstants::FrameLayer::EN_GAME_2_1,
                                                           MessageConstants::FrameLayer::EN_GAME_2_2,
                                                           MessageConstants::FrameLayer::EN_GAME_2_3};
    for (size_t i = 0; i < pages.size(); ++i) {
        // hasParts() does not cover the labels inside the pages, so a page without one is skipped
        // here.
        if (auto* label = ObjectParts(LAYER_NAME, pages[i]).named<ember::TextWidget>(Name::LABEL))
            label->setString(kPageTexts[i]);
    }
    message->setFontName(FONT_EN);
    title->loadTexture(TITLE_EN);
}
