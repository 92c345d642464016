#include "BenchGame.h"

#include <filesystem>
#include <string>

#include "App/GameApp.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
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
}  // namespace

BenchGame::BenchGame(BenchFolder::Medium medium) : folder_(medium) {
    ember::setLogSink([](const std::string&) {});
    freshProcess();
}

BenchGame::~BenchGame() {
    host.shutdown();
    dropTableManagers();
    forgetScenes();
    ember::FileUtils::getInstance()->setWritablePath("");
    ember::setLogSink({});
}

void BenchGame::freshProcess() const {
    ember::Stage::getInstance()->reset();
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(std::filesystem::path(SUMIRO_RES_DIR).parent_path().string());
    files->resetSearchPaths();
    files->setWritablePath(folder_.path());
    // A new game puts back what the puzzles keep for the process; the tables it saves are dropped.
    dropTableManagers();
    ProgressManager::getInstance()->resetAllData();
    dropTableManagers();
    folder_.empty();
    ember::Settings::getInstance()->clear();
    // The manager lives for the process: only its first use would write a fresh store's defaults.
    DataManager::getInstance()->initialSetting();
    ember::Audio::getInstance()->reset();
    ember::Random::getInstance()->reset();
    forgetScenes();
}

bool BenchGame::launch() {
    return host.launch<GameApp>();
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
