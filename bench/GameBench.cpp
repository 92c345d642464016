// The game on the engine: the launch of the delegate up to the first title frame, and one frame
// of the game scene with the room and an open close-up.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "App/GameApp.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/Clock.h"
#include "Screens/GameScene.h"
#include "ember/FileUtils.h"
#include "ember/Host.h"
#include "ember/Log.h"
#include "ember/Settings.h"
#include "ember/Stage.h"

namespace {

// The pack as resources, a fresh writable folder and a silent log, for the whole benchmark.
class Sandbox {
public:
    Sandbox() {
        folder = std::filesystem::temp_directory_path() / ("sumiro-bench-game-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ember::setLogSink([](const std::string&) {});
        auto* files = ember::FileUtils::getInstance();
        files->setResourceRoot(std::filesystem::path(SUMIRO_RES_DIR).parent_path().string());
        files->setWritablePath(folder.string());
    }
    ~Sandbox() {
        ember::setLogSink({});
        ember::FileUtils::getInstance()->setWritablePath("");
        std::filesystem::remove_all(folder);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // What one process start sees: no managers' tables loaded, no search folders added.
    static void freshProcess() {
        ItemManager::destroyInstance();
        ProgressManager::destroyInstance();
        CsvManager::destroyInstance();
        ember::FileUtils::getInstance()->resetSearchPaths();
        ember::Settings::getInstance()->clear();
    }

private:
    std::filesystem::path folder;
};

void launchToFirstTitleFrame(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        state.PauseTiming();
        Sandbox::freshProcess();
        state.ResumeTiming();
        ember::Host host;
        host.launch<GameApp>();
        host.stepFrames(1);
        state.PauseTiming();
        host.shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(launchToFirstTitleFrame)->Unit(benchmark::kMicrosecond);

// A later game (the tutorial seen), the room on the right wall and the clock view open on it.
void gameSceneFrameWithACloseUp(benchmark::State& state) {
    Sandbox sandbox;
    Sandbox::freshProcess();
    ember::Host host;
    host.launch<GameApp>();
    ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    host.advance(2.1);
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    if (!game) {
        state.SkipWithError("no game scene");
        return;
    }
    game->getObjectLayers().at(0)->addChild(Clock::create());
    host.advance(1.0);
    for (auto _ : state) {
        ember::Stage::getInstance()->stepFrame();
    }
    host.shutdown();
}
BENCHMARK(gameSceneFrameWithACloseUp)->Unit(benchmark::kMicrosecond);

}  // namespace
