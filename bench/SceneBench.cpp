// The scenes that run on their own timelines: the title's intro fades up to the tap that starts the
// game and its fade into the game scene; the clear scene from the change to it (where the clear is
// saved) through the zoom, the tap on its target and the panel, up to the bonus-hunt popup.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Constants.h"
#include "FrameTimer.h"
#include "Manager/SceneManager.h"
#include "NodeSearch.h"
#include "Screens/GameScene.h"
#include "TimedRuns.h"
#include "ember/Stage.h"

namespace {

// Game seconds that each wait may take; a scene that takes longer has gone wrong.
constexpr double kTimeout = 30;

ember::Node* touchable(const char* name) {
    return sumiro::NodeSearch::find(name, sumiro::NodeSearch::Want::Touchable);
}

// Waits for the node to take taps and taps it; false when it never does.
bool tapWhenReady(FrameTimer& timer, const char* name) {
    if (!timer.waitUntil([name] { return touchable(name) != nullptr; }, kTimeout)) return false;
    timer.tap(touchable(name));
    return true;
}

void titleFades(benchmark::State& state) {
    FrameTimer timer;
    const auto launch = [](BenchGame& session) {
        return session.launch() ? std::string() : std::string("the game did not launch");
    };
    const auto play = [&timer](BenchGame&) {
        if (!tapWhenReady(timer, "fade")) return std::string("the title's cover never took taps");
        const bool entered = timer.waitUntil(
            [] {
                return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene) &&
                       !ember::Stage::getInstance()->isTransitionRunning();
            },
            kTimeout);
        return entered ? std::string() : std::string("the game scene never came");
    };
    timedRuns(state, BenchFolder::Medium::DISK, launch, play);
    timer.report(state);
}
BENCHMARK(titleFades)->Unit(benchmark::kMillisecond)->UseRealTime();

void clearSceneTimeline(benchmark::State& state) {
    FrameTimer timer;
    const auto play = [&timer](BenchGame&) {
        timer.frame([] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); });
        if (!tapWhenReady(timer, Constants::ClearScene::SENTENCE))
            return std::string("the clear scene's tap target never took taps");
        const bool popup =
            timer.waitUntil([] { return touchable(Constants::FrameLayer::YES) != nullptr; }, kTimeout);
        return popup ? std::string() : std::string("the bonus-hunt popup never came");
    };
    timedRuns(state, BenchFolder::Medium::DISK, launchedIntoGame, play);
    timer.report(state);
}
BENCHMARK(clearSceneTimeline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
