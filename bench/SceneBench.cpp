// The scenes that run on their own timelines: the title's intro fades up to the tap that starts the
// game and its fade into the game scene (game_scene_us: the frame that builds it); the clear scene
// from the change to it (where the clear is saved) through the zoom, the tap on its target and the
// panel, up to the bonus-hunt popup; and that popup closed and opened again (reopen_us).
#include <benchmark/benchmark.h>

#include <string>

#include "BlockProbe.h"
#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "FrameTimer.h"
#include "Manager/SceneManager.h"
#include "NodeSearch.h"
#include "Screens/FrameLayer.h"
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

bool inGameScene() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene) != nullptr;
}

// From the change to the clear scene up to its bonus-hunt popup taking taps; "" or what went wrong.
std::string toTheBonusPopup(FrameTimer& timer) {
    timer.frame([] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); });
    if (!tapWhenReady(timer, Constants::ClearScene::SENTENCE))
        return "the clear scene's tap target never took taps";
    const bool popup =
        timer.waitUntil([] { return touchable(Constants::FrameLayer::YES) != nullptr; }, kTimeout);
    return popup ? "" : "the bonus-hunt popup never came";
}

void titleFades(benchmark::State& state) {
    FrameTimer timer;
    const auto launch = [](BenchGame& session) {
        return session.launch() ? std::string() : std::string("the game did not launch");
    };
    const auto play = [&timer](BenchGame&) {
        if (!tapWhenReady(timer, "fade")) return std::string("the title's cover never took taps");
        if (!timer.waitUntil(inGameScene, kTimeout)) return std::string("the game scene never came");
        timer.name("game_scene");
        const bool entered =
            timer.waitUntil([] { return !ember::Stage::getInstance()->isTransitionRunning(); }, kTimeout);
        return entered ? std::string() : std::string("the fade into the game scene never ended");
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launch, play);
    timer.report(state);
}
BENCHMARK(titleFades)->Unit(benchmark::kMillisecond)->UseRealTime();

void clearSceneTimeline(benchmark::State& state) {
    FrameTimer timer;
    const auto play = [&timer](BenchGame&) { return toTheBonusPopup(timer); };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launchedIntoGame, play);
    timer.report(state);
}
BENCHMARK(clearSceneTimeline)->Unit(benchmark::kMillisecond)->UseRealTime();

// The popup is built in the frame it is asked for, as the clear scene asks for it; then it fades in.
void bonusPopupReopened(benchmark::State& state) {
    FrameTimer timer;
    const auto closed = [](BenchGame& session) {
        FrameTimer untimed;
        std::string unready = launchedIntoGame(session);
        if (unready.empty()) unready = toTheBonusPopup(untimed);
        if (!unready.empty()) return unready;
        if (!untimed.waitUntil([] { return !sumiro::BlockProbe::isBlocked(); }, kTimeout))
            return std::string("the bonus-hunt popup never took taps");
        untimed.tap(touchable(Constants::FrameLayer::YES));
        const bool gone = untimed.waitUntil(
            [] {
                return !sumiro::NodeSearch::find(Constants::FrameLayer::YES, sumiro::NodeSearch::Want::Any);
            },
            kTimeout);
        return gone ? std::string() : std::string("the bonus-hunt popup did not close");
    };
    const auto play = [&timer](BenchGame&) {
        timer.frame([] {
            FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::GINGER,
                                       FrameLayer::fileName::WARNING);
        });
        timer.name("reopen");
        const bool shown = timer.waitUntil(
            [] { return touchable(Constants::FrameLayer::YES) && !sumiro::BlockProbe::isBlocked(); },
            kTimeout);
        return shown ? std::string() : std::string("the reopened popup never took taps");
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, closed, play);
    timer.report(state);
}
// Each run plays the clear scene untimed first: a fixed count keeps that bounded.
BENCHMARK(bonusPopupReopened)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace
