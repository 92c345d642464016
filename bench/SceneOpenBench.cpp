// Single frames that build scenes from their files, each timed alone: the frame in which the title
// hands over to the game scene, and a popup opened for the second time in a game. The figure of an
// iteration is that one frame (manual time); the frames around it are not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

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

void tapOn(const ember::Node* node) {
    const ember::Vec2 at = sumiro::NodeSearch::worldCentre(node);
    timedFrame([at] { ember::Stage::getInstance()->touchBegan(at); });
    timedFrame([at] { ember::Stage::getInstance()->touchEnded(at); });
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
    timedRuns(state, BenchFolder::Medium::DISK, launch, play);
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
    timedRuns(state, BenchFolder::Medium::DISK, launchedIntoGame, play);
}
BENCHMARK(reopenedPopupFrame)->Iterations(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
