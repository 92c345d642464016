#include "App/GameApp.h"

#include <string>

#include "App/NativeLauncher.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Hint.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Actions.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/Stage.h"
#include "ember/View.h"

namespace {
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;
// The numbers of the notification call; the bridge sends its own.
constexpr int kPushFirst = 10;
constexpr int kPushLast = 0;
constexpr float kReturnLatchSeconds = 10;

// The current hint as a local notification, until the game is cleared.
void scheduleHintNotification() {
    auto* progress = ProgressManager::getInstance();
    if (progress->getCondition(ProgressManager::ConditionType::GAME_CLEAR)->isComplate()) return;
    Hint* hint = progress->getHint();
    if (!hint) {
        ember::log("GameApp: Hint.csv has no hint to notify");
        return;
    }
    NativeLauncher::push(kPushFirst, hint->getHintText(), kPushLast);
}

// Up for 10 s after a return to the game scene with the menu closed; the delay is dropped with
// the scene layer, which leaves the latch up.
void raiseReturnLatch() {
    auto* ads = AdManager::getInstance();
    auto* scenes = SceneManager::getInstance();
    Vantor::Scene* layer = scenes->currentScene;
    if (scenes->getSceneType() != SceneManager::GAME || !layer) return;
    if (GameManager::getInstance()->isMenuLayer() || ads->getFlg()) return;
    ads->setFlg(true);
    layer->runAction(
        ember::Sequence::create({ember::DelayTime::create(kReturnLatchSeconds),
                                 ember::CallFunc::create([] { AdManager::getInstance()->setFlg(false); })}));
}
}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs() {
    ember::Application::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApp::applicationDidFinishLaunching() {
    auto* stage = ember::Stage::getInstance();
    if (!stage->getView()) {
        stage->setView(
            ember::View::create("DezoreDaro", ember::Rect(0, 0, kDesignWidth, kDesignHeight), 1.0f));
    }
    stage->getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, ember::ResolutionPolicy::SHOW_ALL);
    stage->setAnimationInterval(1.0f / 60);

    auto* files = ember::FileUtils::getInstance();
    for (const auto& folder : Constants::SearchPath::LIST) {
        const std::string path(folder);
        ember::log("%s", path.c_str());
        files->addSearchPath(path);
    }

    stage->runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    return true;
}

void GameApp::applicationDidEnterBackground() {
    ember::Stage::getInstance()->stopAnimation();
    NativeLauncher::cancel();
    // The process may be ended in the background: items, conditions and opened hints must be on disk.
    CsvManager::getInstance()->saveAll();
    scheduleHintNotification();
}

void GameApp::applicationWillEnterForeground() {
    ember::Stage::getInstance()->startAnimation();
    ember::log("App delegate");
    NativeLauncher::cancel();
    raiseReturnLatch();
}
