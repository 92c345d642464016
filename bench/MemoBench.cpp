// The memo pad: opened by a swipe, 50, 200 or 800 strokes drawn on it, the last one undone and the
// rest cleared at once by the trash. Every frame from the swipe on is timed; the strokes pile up as
// draw nodes on the sheet, so the late frames and the clearing are the ones that grow: undo_us and
// trash_us are the frames of those taps.
#include <benchmark/benchmark.h>

#include <string>

#include "FrameTimer.h"
#include "Manager/MemoManager.h"
#include "NodeSearch.h"
#include "Screens/MemoLayer.h"
#include "TimedRuns.h"

namespace {

constexpr int kMovesPerStroke = 10;
// A swipe from the right edge to the left opens the pad; it slides in over 0.3 s.
const ember::Vec2 kSwipeFrom(630, 568);
const ember::Vec2 kSwipeTo(300, 568);
constexpr int kSwipeMoves = 6;
constexpr double kSlideSeconds = 0.35;

// The stroke's start: strokes run left to right in rows down the sheet, and then again.
ember::Vec2 strokeStart(int stroke) {
    return ember::Vec2(120.0f + static_cast<float>(stroke % 4) * 100.0f,
                       900.0f - static_cast<float>((stroke / 4) % 25) * 28.0f);
}

ember::Node* toolbarButton(const char* name) {
    return sumiro::NodeSearch::find(std::string("obj/") + name, sumiro::NodeSearch::Want::Touchable);
}

void memoPadWithStrokes(benchmark::State& state) {
    FrameTimer timer;
    const auto strokes = static_cast<int>(state.range(0));
    const auto play = [&timer, strokes](BenchGame&) {
        timer.drag(kSwipeFrom, kSwipeTo, kSwipeMoves);
        timer.seconds(kSlideSeconds);
        if (!MemoManager::getInstance()->getMemoLayer()) return std::string("the swipe opened no memo pad");
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const ember::Vec2 from = strokeStart(stroke);
            timer.drag(from, from + ember::Vec2(80, 20), kMovesPerStroke);
        }
        ember::Node* undo = toolbarButton("back");
        ember::Node* trash = toolbarButton("trash");
        if (!undo || !trash) return std::string("the memo pad's toolbar takes no taps");
        timer.tap(undo);
        timer.name("undo");
        timer.tap(trash);
        timer.name("trash");
        timer.frame();
        return std::string();
    };
    timedRuns(state, BenchFolder::Medium::DISK, BenchGame::Install::PLAYED, launchedIntoGame, play);
    timer.report(state);
}
BENCHMARK(memoPadWithStrokes)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
