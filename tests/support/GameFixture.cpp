/*
 * Builds a fresh game environment around each test and gives the tests their means to drive and
 * observe it. SetUp points the file lookup at the pack and at a new writable folder, resets the
 * process state and only then starts listening for assertions; TearDown undoes this in an order
 * that still hears the shutdown. Between the two, time moves only when a helper steps the stage,
 * and sounds are read back from the audio's list of calls.
 */
#include "GameFixture.h"

#include <unistd.h>

#include <cmath>

#include "App/BaseLayer.h"
#include "App/GameApp.h"
#include "App/ProcessState.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/PictureManifest.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace sumiro::test {

std::string packRoot() {
    return std::filesystem::path(SUMIRO_RES_DIR).parent_path().string();
}

void GameFixture::SetUp() {
    static int serial = 0;
    // The process id keeps parallel test processes apart and the serial keeps the tests of one
    // process apart: the third test of process 1234 gets "sumiro-test-1234-2".
    writable_ = std::filesystem::temp_directory_path() /
                ("sumiro-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A process id can come round again, so a folder left by an earlier run is removed first.
    std::filesystem::remove_all(writable_);

    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(packRoot());
    files->resetSearchPaths();
    files->setWritablePath(writable_.string());
    ProcessState::reset();
    asserts_ = std::make_unique<AssertWatch>();    // after the reset, which drops the log sink
    DataManager::getInstance()->initialSetting();  // the first-run volumes, as a fresh install has
    ember::PictureManifest::getInstance()->reload();
}

void GameFixture::TearDown() {
    // Shut down while the watch still listens, so that an assertion logged on the way out also
    // fails the test.
    host.shutdown();
    ProcessState::reset();
    asserts_.reset();  // fails the test for an undeclared assertion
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

// No frame runs after the touch ends, so a caller that waits for a frame-driven effect must step
// the stage itself.
void GameFixture::tapAt(ember::Vec2 point) {
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan(point);
    stage->stepFrame();
    stage->touchEnded(point);
}

void GameFixture::tapOn(const ember::Node* node) {
    ASSERT_NE(node, nullptr);
    const ember::Size size = node->getContentSize();
    tapAt(node->convertToWorldSpace(ember::Vec2(size.width / 2, size.height / 2)));
}

ember::Widget* GameFixture::addTapFloor(ember::Node* parent, int depth) {
    auto* floor = ember::Widget::create();
    floor->setContentSize(ember::Size(640, 1136));
    floor->setAnchorPoint(ember::Vec2(0, 0));
    floor->setTouchEnabled(true);
    // The listener holds this fixture, so the floor must not receive taps after the test has
    // ended.
    floor->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
        if (type == ember::Widget::TouchEventType::ENDED) ++floorTaps;
    });
    parent->addChild(floor, depth);
    return floor;
}

int GameFixture::audioCalls(const std::string& command, const std::string& file) {
    int count = 0;
    for (const auto& call : ember::Audio::getInstance()->getCalls())
        count += call.command == command && call.file == file;
    return count;
}

// Rounds instead of truncating: a volume held as 0.2999999 gives 30, where a bare cast would give
// 29.
std::vector<int> GameFixture::played(const std::string& file) {
    std::vector<int> factors;
    for (const auto& call : ember::Audio::getInstance()->getCalls()) {
        if (call.command == "playEffect" && call.file == file)
            factors.push_back(static_cast<int>(std::lround(call.state.effectsVolume * 100)));
    }
    return factors;
}

int GameFixture::timesPlayed(const std::string& file) {
    return audioCalls("playEffect", file);
}

// Looks at direct children only, and both the class and the depth must match.
int GameFixture::blockersOn(const ember::Node* layer) {
    int count = 0;
    for (ember::Node* child : layer->getChildren())
        count += dynamic_cast<BaseLayer*>(child) && child->getGlobalZOrder() == GameManager::BLOCKER_DEPTH;
    return count;
}

bool GameFixture::isBlocked() {
    const ember::Node* layer = SceneManager::getInstance()->currentScene;
    return layer && blockersOn(layer) > 0;
}

void GameFixture::useDamagedFiles(const std::string& folder) {
    // The tables come from the pack: only the scene files and pictures are the test's.
    ItemManager::getInstance();
    ProgressManager::getInstance();
    auto* files = ember::FileUtils::getInstance();
    files->resetSearchPaths();
    files->addSearchPath((std::filesystem::path(SUMIRO_TEST_DATA) / folder).string());
}

std::vector<std::string> GameFixture::searchFirst(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto* files = ember::FileUtils::getInstance();
    // A copy, because the reset on the next line would otherwise take the paths away before they
    // are added back behind the new root.
    const std::vector<std::string> packPaths = files->getSearchPaths();
    files->resetSearchPaths();
    files->setResourceRoot(folder.string());
    for (const std::string& path : packPaths)
        files->addSearchPath(path);
    return packPaths;
}

}  // namespace sumiro::test
