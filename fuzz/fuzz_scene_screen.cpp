// Feeds arbitrary bytes to the game as a scene file of the pack, both as the game scene's own
// ("GameScene.csb") and as a close-up's (the doll shelf, "KokeshiShelf.csb"), and plays the
// screen: the game is launched, the game scene built, the shelf opened on the room, and a few
// taps given (the shelf's solution, its door, the first item slot, the back button) with frames
// between them. Every other file comes from the pack.
//
// What must hold: the game launches, and the sanitizers find no fault; the item bar is asked for
// after every frame, as the close-ups ask for it.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "App/GameApp.h"
#include "App/ProcessState.h"
#include "Check.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Item.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/KokeshiShelf.h"
#include "ScratchFolder.h"
#include "Screens/GameScene.h"
#include "SilentLog.h"
#include "ember/FileUtils.h"
#include "ember/Host.h"
#include "ember/PictureManifest.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace {

using fuzz::check;

// Where the taps land, in design points: the shelf's four slots, its door, the first slot of the
// item bar and the footer's back button, as the pack's files place them.
const ember::Vec2 SLOTS[] = {{110, 540}, {250, 540}, {390, 540}, {530, 540}};
const int SOLUTION_TAPS[] = {1, 3, 0, 2};  // from one piece each to 2, 4, 1, 3
const ember::Vec2 DOOR(320, 200);
const ember::Vec2 FIRST_ITEM_SLOT(60, 1056);
const ember::Vec2 BACK(320, 836);
constexpr int SETTLE_FRAMES = 35;  // past the half second a right entry must stand

const ScratchFolder& scratch() {
    static const ScratchFolder folder("sumiro-fuzz-screen");
    return folder;
}

ember::Host& host() {
    static ember::Host instance;
    return instance;
}

std::string packRoot() {
    const std::string res = SUMIRO_RES_DIR;
    return res.substr(0, res.find_last_of('/'));
}

// What one game leaves in the process, forgotten as a new process would start.
void forgetLastGame() {
    host().shutdown();
    ProcessState::reset();
    fuzz::silenceLog();
}

// A fresh install whose pack has the input as both scene files, searched before the pack.
void installWith(std::string_view sceneFile) {
    scratch().clear();
    scratch().write("pack/" + std::string(Constants::GameScene::NAME), sceneFile);
    scratch().write("pack/" + std::string(KokeshiShelf::LAYER_NAME), sceneFile);
    auto* files = ember::FileUtils::getInstance();
    files->resetSearchPaths();
    files->addSearchPath(scratch().path() + "pack");
    files->setWritablePath(scratch().path() + "data");
    ember::Settings::getInstance()->clear();
    DataManager::getInstance()->initialSetting();
}

void frames(int count) {
    ember::Stage::getInstance()->stepFrames(count);
    // As a close-up asks: the bar must answer, or be absent, at any time.
    ItemManager::getInstance()->getCurrentItemType();
}

void tapAt(ember::Vec2 point) {
    auto* stage = ember::Stage::getInstance();
    stage->touchBegan(point);
    stage->stepFrame();
    stage->touchEnded(point);
    frames(1);
}

// A later game (the tutorial seen) with the doll picked up, so that the bar holds it.
void startGame() {
    check(host().launch<GameApp>());
    auto* progress = ProgressManager::getInstance();
    progress->resetAllData();  // the puzzles' entries of the last input
    progress->getCondition(ProgressManager::ConditionType::TUTORIAL)->complate();
    ItemManager::getInstance()->getItem(ItemManager::KOKESHI)->obtainItem();
    ember::Stage::getInstance()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    frames(2);
}

void openShelf() {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    if (!game || game->getObjectLayers().empty()) return;
    if (KokeshiShelf* shelf = KokeshiShelf::create()) game->getObjectLayers().front()->addChild(shelf);
    frames(2);
}

void play() {
    for (std::size_t slot = 0; slot < std::size(SLOTS); ++slot) {
        for (int tap = 0; tap < SOLUTION_TAPS[slot]; ++tap)
            tapAt(SLOTS[slot]);
    }
    frames(SETTLE_FRAMES);
    tapAt(DOOR);
    tapAt(FIRST_ITEM_SLOT);
    tapAt(BACK);
    frames(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    auto* files = ember::FileUtils::getInstance();
    files->setResourceRoot(packRoot());
    files->setWritablePath(scratch().path() + "data");
    ember::PictureManifest::getInstance()->reload();
    CsvData::setSyncToDisk(false);  // a crash of the fuzzer need not survive a power cut
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    forgetLastGame();
    installWith(std::string_view(reinterpret_cast<const char*>(data), size));
    startGame();
    openShelf();
    play();
    return 0;
}
