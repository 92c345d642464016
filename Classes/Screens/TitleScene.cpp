/*
 * Builds the title from its scene file and runs the intro as a chain in which each step starts the
 * next: lead-in, cover fade-out, label fade-in, taps on. The cover is never removed; at opacity 0
 * it stays as the tap area of the whole screen. A tap goes through sceneTransition, which lays a
 * white layer over the title before it asks the scene manager for the next scene. Parts missing
 * from the scene file are null pointers, so each step tests the ones it uses or is reached only
 * through an existing one.
 */
#include "Screens/TitleScene.h"

#include <initializer_list>

#include "App/BaseLayer.h"
#include "App/NativeLauncher.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "ember/Actions.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"

namespace {
// Entered from another scene, the title waits for that scene's fade to end.
constexpr float kReturnLeadIn = 2.0f;
constexpr float kCoverFadeSeconds = 2.0f;
// This delay, the label fade and the pause add up to the wait between the cover's fade-out and its
// first tap: 1 + 2 + 0.4 = 3.4 s.
constexpr float kLabelDelay = 1.0f;
constexpr float kLabelFadeSeconds = 2.0f;
constexpr float kNameEaseRate = 2.0f;
constexpr float kReadyPause = 0.4f;
// The two fades run one after the other: the scene change is requested when the white is complete,
// 2 s after the tap, and then has its own 2 s.
constexpr float kWhiteFadeSeconds = 2.0f;
constexpr float kSceneFadeSeconds = 2.0f;
constexpr float kFurinVolume = 1.0f;
// A quiet moment of the intro, long before the cover takes taps: the game scene's files are read.
constexpr float kPreloadDelay = 1.0f;
// The uncalled extras: the labels' intro, the sliding picture and the new-game question.
constexpr float kNameFadeSeconds = 3.0f;
constexpr float kButtonsFadeSeconds = 3.0f;
constexpr float kButtonsPause = 0.5f;
constexpr float kImageSlideSeconds = 0.5f;
constexpr float kTitleButtonVolume = 0.8f;
constexpr float kNewGameBlockSeconds = 1.0f;
}  // namespace

TitleScene* TitleScene::create() {
    return ember::createWith<TitleScene>();
}

bool TitleScene::init() {
    if (!Vantor::Scene::init()) return false;
    // Made here on first use: the sound manager preloads the music as it is made.
    SoundManager::getInstance();
    AdManager::getInstance();
    createButtons();
    runDelayed(kPreloadDelay, [] { GameScene::preloadFiles(); });
    showSnow();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void TitleScene::createButtons() {
    // Must be set before fadeImages, which uses it to time both the music and the cover.
    delay = leadIn();
    ember::Node* root = loadSceneFile(Constants::TitleScene::NAME);
    newGame = partNamed<ember::Button>(root, Constants::TitleScene::NEW_GAME);
    loadGame = partNamed<ember::Button>(root, Constants::TitleScene::LOAD_GAME);
    credit = partNamed<ember::Button>(root, Constants::TitleScene::CREDIT);
    titleName = partNamed<ember::Button>(root, Constants::TitleScene::TITLE_NAME);
    fade = partNamed<ember::ImageView>(root, Constants::TitleScene::FADE);
    challenge = partNamed<ember::ImageView>(root, Constants::TitleScene::CHALLENGE);

    const bool cleared = ProgressManager::getInstance()
                             ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
                             ->isComplate();
    // Searched under the load button, not under the root, so it belongs to that button's part of
    // the scene file.
    if (auto* ginger = partNamed<ember::ImageView>(loadGame, Constants::TitleScene::GINGER)) {
        ginger->setVisible(cleared);
    }
    if (challenge) challenge->setVisible(cleared);
    fadeImages();
}

float TitleScene::leadIn() {
    // Reads the current scene while the title is still being built, so a non-null value means an
    // earlier scene is being left.
    return SceneManager::getInstance()->currentScene ? kReturnLeadIn : 0.0f;
}

void TitleScene::fadeImages() {
    // Runs on the title and not on the cover, so the music starts even when the scene file has no
    // cover.
    runDelayed(delay, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    });
    if (!fade) return;
    // The handler is attached at once, while the touches that reach it are enabled by fadeInLabels
    // at the end of the intro.
    setWidgetEvent(fade, [this](ember::Ref*) {
        sceneTransition(SceneManager::GAME);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::FURIN, kFurinVolume);
    });
    // The fade-out has to start from a fully opaque cover, whatever opacity the scene file gives
    // it.
    fade->setOpacity(255);
    fade->runAction(
        ember::Sequence::create({ember::DelayTime::create(delay), ember::FadeOut::create(kCoverFadeSeconds),
                                 ember::CallFunc::create([this] { fadeInLabels(); })}));
}

void TitleScene::fadeInLabels() {
    if (challenge) {
        challenge->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kLabelDelay), ember::FadeIn::create(kLabelFadeSeconds)}));
    }
    if (titleName) {
        titleName->runAction(ember::Sequence::create(
            {ember::DelayTime::create(kLabelDelay),
             ember::EaseInOut::create(ember::FadeIn::create(kLabelFadeSeconds), kNameEaseRate)}));
    }
    // Timed on the cover itself, so a file without the name still leads into the game.
    fade->runAction(
        ember::Sequence::create({ember::DelayTime::create(kLabelDelay + kLabelFadeSeconds + kReadyPause),
                                 ember::CallFunc::create([this] { fade->setTouchEnabled(true); })}));
}

void TitleScene::sceneTransition(int sceneType) {
    // Made before input is blocked, so the early return leaves no block behind.
    auto* white = BaseLayer::create(ember::Color4B::WHITE);
    if (!white) return;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // Starts transparent, so that the fade-in is seen as the title turning white.
    white->setOpacity(0);
    if (sceneType == SceneManager::GAME) SoundManager::getInstance()->stopMusic();
    const auto type = static_cast<SceneManager::SceneType>(sceneType);
    // The callback holds only the scene type and no pointer to the title. It requests the change
    // first and lifts the block after it, so no tap gets in between. The block ends only if this
    // sequence runs to its end, which needs the layer to be added below.
    white->runAction(
        ember::Sequence::create({ember::FadeIn::create(kWhiteFadeSeconds), ember::CallFunc::create([type] {
                                     SceneManager::getInstance()->sceneWithFade(type, kSceneFadeSeconds);
                                     GameManager::getInstance()->endIgnoringInteractionEvents();
                                 })}));
    addChild(white);
}

// With a lead-in of 2 s the name fades in from 2 to 5 s, the buttons from 2 * 2 + 3 = 7 to 10 s,
// they take taps at 10.5 s, and the notification is set up at 10 s. With no lead-in these become 0
// to 3, 3 to 6, 6.5 and 6 s.
void TitleScene::fadeLabels() {
    if (titleName) {
        titleName->runAction(ember::Sequence::create(
            {ember::DelayTime::create(delay), ember::FadeIn::create(kNameFadeSeconds)}));
    }
    for (ember::Button* button : {newGame, loadGame, credit}) {
        if (!button) continue;
        button->runAction(ember::Sequence::create(
            {ember::DelayTime::create(2 * delay + kNameFadeSeconds),
             ember::FadeIn::create(kButtonsFadeSeconds), ember::DelayTime::create(kButtonsPause),
             ember::CallFunc::create([button] { button->setTouchEnabled(true); })}));
    }
    runDelayed(2 * delay + kNameFadeSeconds + kButtonsFadeSeconds,
               [] { NativeLauncher::setupNotification(); });
}

// Each way out pairs the block with one end call: at once when the picture can't be made,
// otherwise when the move is over.
void TitleScene::showImage(const std::string& file, bool slideFromBelow) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TITLE_BTN, kTitleButtonVolume);
    auto* image = ember::ImageView::create(file);
    if (!image) {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        return;
    }
    const ember::Size win = ember::Stage::getInstance()->getWinSize();
    const ember::Vec2 shown(win.width * 0.5f, win.height * 0.5f);
    // Half a screen height below the lower edge: on a screen 1000 high the picture moves from y =
    // -500 to y = 500. Without the slide it starts at its target, and the move only keeps input
    // blocked for the same 0.5 s.
    image->setPosition(slideFromBelow ? ember::Vec2(win.width * 0.5f, win.height * -0.5f) : shown);
    image->setTouchEnabled(true);
    addChild(image);
    image->runAction(ember::Sequence::create(
        {ember::MoveTo::create(kImageSlideSeconds, shown),
         ember::CallFunc::create([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
    setWidgetEvent(image, [this, image, slideFromBelow](ember::Ref*) { hideImage(image, slideFromBelow); });
}

// A picture that was shown in place gets a move of 0 s, so it vanishes at once instead of sliding.
void TitleScene::hideImage(ember::ImageView* image, bool slideFromBelow) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    const ember::Size win = ember::Stage::getInstance()->getWinSize();
    image->runAction(
        ember::Sequence::create({ember::MoveTo::create(slideFromBelow ? kImageSlideSeconds : 0.0f,
                                                       ember::Vec2(win.width * 0.5f, win.height * -0.5f)),
                                 ember::CallFunc::create([image] {
                                     GameManager::getInstance()->endIgnoringInteractionEvents();
                                     // Comes last because the removal may destroy the picture
                                     // together with the sequence that is running this callback.
                                     image->removeFromParent();
                                 })}));
}

void TitleScene::showFrameLayer() {
    // This block is given a length, and no end call is paired with it here.
    GameManager::getInstance()->beginIgnoringInteractionEvents(kNewGameBlockSeconds);
    auto* popup = FrameLayer::createWithText(FrameLayer::TWO_BUTTONS, MessageConstants::FrameLayer::NEW_GAME,
                                             FrameLayer::fileName::WARNING);
    if (!popup) return;
    popup->setTouchEvent([this] {
        // The progress is dropped before the transition starts, so the game scene made 2 s later
        // begins from the reset data.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
        AdManager::getInstance()->hideNativeMovie();
    });
}

void TitleScene::showReviewLayer() {}

void TitleScene::showSnow() {}

// The division is done on integers before the cast, so the fraction is lost: 1, 2, 2 gives 5 / 3 =
// 1.0. The sum has to fit in an int.
float TitleScene::getAvetage(int a, int b, int c) {
    return static_cast<float>((a + b + c) / 3);
}
