#include "GameFixture.h"

#include <unistd.h>

#include <algorithm>

#include "App/GameApp.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/PictureManifest.h"
#include "ember/Random.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace sumiro::test {

LogLines::LogLines() {
    ember::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogLines::~LogLines() {
    ember::setLogSink({});
}

bool LogLines::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string packRoot() {
    return std::filesystem::path(SUMIRO_RES_DIR).parent_path().string();
}

namespace {
// The table-backed managers read the writable folder at first use: each test gets fresh ones.
void dropTableManagers() {
    ItemManager::destroyInstance();  // its handles point into the tables
    ProgressManager::destroyInstance();
    CsvManager::destroyInstance();
}
}  // namespace

void GameFixture::SetUp() {
    static int serial = 0;
    writable_ = std::filesystem::temp_directory_path() /
                ("sumiro-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(writable_);

    ember::Stage::getInstance()->reset();
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(packRoot());
    files->resetSearchPaths();
    files->setWritablePath(writable_.string());
    ember::Settings::getInstance()->clear();
    DataManager::getInstance()->initialSetting();  // the first-run volumes, as a fresh install has
    ember::Audio::getInstance()->reset();
    ember::Random::getInstance()->reset();
    ember::PictureManifest::getInstance()->reload();

    // The managers live for the process; forget what the previous test left behind.
    dropTableManagers();
    SceneManager::getInstance()->currentScene = nullptr;
    SceneManager::getInstance()->physicsScene = nullptr;
    GameManager::isTouch = false;
}

void GameFixture::TearDown() {
    host.shutdown();
    ember::Stage::getInstance()->reset();
    dropTableManagers();
    SceneManager::getInstance()->currentScene = nullptr;
    SceneManager::getInstance()->physicsScene = nullptr;
    GameManager::isTouch = false;
    std::error_code ignored;
    std::filesystem::remove_all(writable_, ignored);
}

void GameFixture::launch() {
    ASSERT_TRUE(host.launch<GameApp>());
}

void GameFixture::frames(int count) {
    ember::Stage::getInstance()->stepFrames(count);
}

void GameFixture::seconds(double s) {
    ember::Stage::getInstance()->advance(s);
}

void GameFixture::tapAt(ember::Vec2 point) {
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan(point);
    stage->stepFrame();
    stage->touchEnded(point);
}

}  // namespace sumiro::test
