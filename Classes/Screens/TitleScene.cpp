#include "Screens/TitleScene.h"

#include "App/BaseLayer.h"
#include "App/NativeLauncher.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ember/Actions.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/ImageView.h"

namespace {
// Entered from another scene, the title waits for that scene's fade to end.
constexpr float kReturnLeadIn = 2.0f;
constexpr float kCoverFadeSeconds = 2.0f;
constexpr float kLabelDelay = 1.0f;
constexpr float kLabelFadeSeconds = 2.0f;
constexpr float kNameEaseRate = 2.0f;
constexpr float kReadyPause = 0.4f;
constexpr float kWhiteFadeSeconds = 2.0f;
constexpr float kSceneFadeSeconds = 2.0f;
constexpr float kFurinVolume = 1.0f;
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
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void TitleScene::createButtons() {
    ember::Node* root = loadSceneFile(Constants::TitleScene::NAME);
    auto* loadGame = partNamed<ember::Button>(root, Constants::TitleScene::LOAD_GAME);
    titleName = partNamed<ember::Button>(root, Constants::TitleScene::TITLE_NAME);
    fade = partNamed<ember::ImageView>(root, Constants::TitleScene::FADE);
    challenge = partNamed<ember::ImageView>(root, Constants::TitleScene::CHALLENGE);

    const bool cleared = ProgressManager::getInstance()
                             ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
                             ->isComplate();
    if (auto* ginger = partNamed<ember::ImageView>(loadGame, Constants::TitleScene::GINGER)) {
        ginger->setVisible(cleared);
    }
    if (challenge) challenge->setVisible(cleared);
    fadeImages();
}

float TitleScene::leadIn() {
    return SceneManager::getInstance()->currentScene ? kReturnLeadIn : 0.0f;
}

void TitleScene::fadeImages() {
    const float delay = leadIn();
    runDelayed(delay, [] {
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME);
    });
    if (!fade) return;
    setWidgetEvent(fade, [this](ember::Ref*) {
        sceneTransition(SceneManager::GAME);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::FURIN, kFurinVolume);
    });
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
    auto* white = BaseLayer::create(ember::Color4B::WHITE);
    if (!white) return;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    white->setOpacity(0);
    if (sceneType == SceneManager::GAME) SoundManager::getInstance()->stopMusic();
    const auto type = static_cast<SceneManager::SceneType>(sceneType);
    white->runAction(
        ember::Sequence::create({ember::FadeIn::create(kWhiteFadeSeconds), ember::CallFunc::create([type] {
                                     SceneManager::getInstance()->sceneWithFade(type, kSceneFadeSeconds);
                                     GameManager::getInstance()->endIgnoringInteractionEvents();
                                 })}));
    addChild(white);
}
