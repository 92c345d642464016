/*
 * Fades the splash picture in over 2 s, holds it for 1 s and then asks the scene manager for the
 * title, 3 s in all. The sequence runs on the picture itself, so the change of scene depends on
 * that widget staying in the running scene.
 */
#include "Screens/SplashScene.h"

#include "App/NativeLauncher.h"
#include "Data/Constants.h"
#include "Manager/SceneManager.h"
#include "ember/Actions.h"
#include "ember/Create.h"
#include "ember/Widget.h"

namespace {
constexpr float kFadeInSeconds = 2.0f;
constexpr float kShownSeconds = 1.0f;
}  // namespace

SplashScene* SplashScene::create() {
    return ember::createWith<SplashScene>();
}

bool SplashScene::init() {
    if (!Vantor::Scene::init()) return false;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    ember::Node* root = loadSceneFile(Constants::SplashScene::NAME);
    auto* splash = partNamed<ember::Widget>(root, Constants::SplashScene::SPLASH);
    if (!splash) return true;
    splash->runAction(ember::Sequence::create(
        {ember::FadeIn::create(kFadeInSeconds), ember::DelayTime::create(kShownSeconds),
         ember::CallFunc::create([] { SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE); })}));
    return true;
}
