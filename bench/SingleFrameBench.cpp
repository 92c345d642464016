// Single frames, each timed alone: the frame in which the title hands over to the game scene, a
// popup opened for the second time in a game, and the trash tap of a memo pad holding N strokes.
// The figure of an iteration is that one frame (manual time); the frames around it are not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "NodeSearch.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "TimedRuns.h"
#include "ember/Stage.h"

namespace {

constexpr int kTimeoutFrames = 60 * 30;

// The wall time of one frame whose input arrives at its start, in seconds.
double timedFrame(const std::function<void()>& input = {}) {
    const auto start = std::chrono::steady_clock::now();
    if (input) input();
    ember::Stage::getInstance()->stepFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Untimed frames until done() holds; false when it never does.
bool framesUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kTimeoutFrames; ++frame) {
        if (done()) return true;
        ember::Stage::getInstance()->stepFrame();
    }
    return done();
}

bool inGame() {
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene) != nullptr;
}

// A tap on the node's centre; the time of the frame in which it ends.
double tapOn(const ember::Node* node) {
    const ember::Vec2 at = sumiro::NodeSearch::worldCentre(node);
    timedFrame([at] { ember::Stage::getInstance()->touchBegan(at); });
    return timedFrame([at] { ember::Stage::getInstance()->touchEnded(at); });
}

// A touch that moves in `moves` frames from one point to the other.
void drag(ember::Vec2 from, ember::Vec2 to, int moves) {
    auto* stage = ember::Stage::getInstance();
    timedFrame([stage, from] { stage->touchBegan(from); });
    for (int move = 1; move <= moves; ++move) {
        const ember::Vec2 at = from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves));
        timedFrame([stage, at] { stage->touchMoved(at); });
    }
    timedFrame([stage, to] { stage->touchEnded(to); });
}

void titleIntoGameFrame(benchmark::State& state) {
    const auto launch = [](BenchGame& session) {
        return session.launch() ? std::string() : std::string("the game did not launch");
    };
    const auto play = [&state](BenchGame&) {
        const auto cover = [] {
            return sumiro::NodeSearch::find("fade", sumiro::NodeSearch::Want::Touchable);
        };
        if (!framesUntil([&cover] { return cover() != nullptr; }))
            return std::string("the cover took no taps");
        tapOn(cover());
        for (int frame = 0; frame < kTimeoutFrames; ++frame) {
            const double seconds = timedFrame();
            if (!inGame()) continue;
            state.SetIterationTime(seconds);
            return std::string();
        }
        return std::string("the game scene never came");
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launch, play);
}
BENCHMARK(titleIntoGameFrame)->Iterations(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

FrameLayer* openPopup() {
    return FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "bench", FrameLayer::fileName::HINT);
}

void reopenedPopupFrame(benchmark::State& state) {
    const auto play = [&state](BenchGame&) {
        FrameLayer* first = nullptr;
        timedFrame([&first] { first = openPopup(); });
        if (!first) return std::string("the popup did not open");
        first->removeFromParent();
        timedFrame();
        state.SetIterationTime(timedFrame([] { openPopup(); }));
        return std::string();
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launchedIntoGame, play);
}
BENCHMARK(reopenedPopupFrame)->Iterations(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr int kMovesPerStroke = 10;
constexpr int kSlideFrames = 21;

void trashTapFrame(benchmark::State& state) {
    const auto strokes = static_cast<int>(state.range(0));
    const auto play = [&state, strokes](BenchGame&) {
        drag({630, 568}, {300, 568}, 6);  // the swipe that opens the pad
        for (int frame = 0; frame < kSlideFrames; ++frame)
            timedFrame();
        if (!MemoManager::getInstance()->getMemoLayer()) return std::string("the swipe opened no memo pad");
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const ember::Vec2 from(120.0f + static_cast<float>(stroke % 4) * 100.0f,
                                   900.0f - static_cast<float>((stroke / 4) % 25) * 28.0f);
            drag(from, from + ember::Vec2(80, 20), kMovesPerStroke);
        }
        ember::Node* trash = sumiro::NodeSearch::find("obj/trash", sumiro::NodeSearch::Want::Touchable);
        if (!trash) return std::string("the trash button takes no taps");
        state.SetIterationTime(tapOn(trash));
        return std::string();
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launchedIntoGame, play);
}
BENCHMARK(trashTapFrame)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
