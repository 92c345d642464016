#include "BenchGame.h"

#include <filesystem>
#include <string>

#include "App/GameApp.h"
#include "App/ProcessState.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace {
constexpr double kSceneFadeSeconds = 2.1;
constexpr int kOpeningFrames = 2;
}  // namespace

// In the order the game's start has: the files, then the process as a new one has it, which reads
// the folder's settings again; the tables are read when the game first asks for them, once its
// search paths are set.
BenchGame::BenchGame(const BenchFolder& folder, Install install) : folder_(folder) {
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(std::filesystem::path(SUMIRO_RES_DIR).parent_path().string());
    files->resetSearchPaths();
    files->setWritablePath(folder_.path());
    folder_.empty(install == Install::PLAYED ? ember::Settings::FILE_NAME : "");
    ProcessState::reset();
    ember::setLogSink([](const std::string&) {});
}

// Nothing that the next benchmark sees points into the folder.
BenchGame::~BenchGame() {
    host.shutdown();
    ProcessState::reset();
    ember::FileUtils::getInstance()->setWritablePath("");
}

bool BenchGame::launch() {
    useDataManager();
    return host.launch<GameApp>();
}

void BenchGame::useDataManager() {
    DataManager::getInstance()->initialSetting();
}

GameScene* BenchGame::enterGame(const std::vector<ProgressManager::ConditionType>& complete) {
    auto* progress = ProgressManager::getInstance();
    progress->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    for (const auto condition : complete)
        progress->complateCondition(condition);
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    host.advance(kSceneFadeSeconds);
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
}

void BenchGame::openOnRoom(ObjectLayer* view) {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    if (!game || !view) return;
    game->getObjectLayers().at(0)->addChild(view);
    ember::Stage::getInstance()->stepFrames(kOpeningFrames);
}
