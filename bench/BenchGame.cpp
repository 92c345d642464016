#include "BenchGame.h"

#include <filesystem>
#include <string>

#include "App/GameApp.h"
#include "App/StandInActivity.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Objects/ObjectLayer.h"
#include "Screens/GameScene.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/Random.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace {
constexpr double kSceneFadeSeconds = 2.1;
constexpr int kOpeningFrames = 2;

void dropTableManagers() {
    ItemManager::destroyInstance();  // its handles point into the tables
    ProgressManager::destroyInstance();
    CsvManager::destroyInstance();
}

void forgetScenes() {
    SceneManager::getInstance()->currentScene = nullptr;
    SceneManager::getInstance()->physicsScene = nullptr;
    GameManager::isTouch = false;
}

// What lives for the process outside the files: as a new process has it, with nothing written.
void resetProcess() {
    ember::Stage::getInstance()->reset();
    dropTableManagers();
    ProgressManager::resetLockEntries();
    forgetScenes();
    MemoManager::getInstance()->enableFlg = false;
    AdManager::RewardADState = 0;
    StandInActivity::getInstance().reset();
    ember::Audio::getInstance()->reset();
    ember::Random::getInstance()->reset();
}
}  // namespace

// In the order the game's start has: the process, then the files, then the folder's settings read
// again; the tables are read when the game first asks for them, once its search paths are set.
BenchGame::BenchGame(const BenchFolder& folder, Install install) : folder_(folder) {
    ember::setLogSink([](const std::string&) {});
    resetProcess();
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(std::filesystem::path(SUMIRO_RES_DIR).parent_path().string());
    files->resetSearchPaths();
    files->setWritablePath(folder_.path());
    folder_.empty(install == Install::PLAYED ? ember::Settings::FILE_NAME : "");
    ember::Settings::getInstance()->reload();
}

BenchGame::~BenchGame() {
    host.shutdown();
    dropTableManagers();
    forgetScenes();
    ember::FileUtils::getInstance()->setWritablePath("");
    ember::setLogSink({});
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
