#include "App/GameApp.h"

#include <string>

#include "Data/Constants.h"
#include "Manager/SceneManager.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/Stage.h"
#include "ember/View.h"

namespace {
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 1136;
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

// Saving and the hint notification come with the lifecycle work.
void GameApp::applicationDidEnterBackground() {}

void GameApp::applicationWillEnterForeground() {}
