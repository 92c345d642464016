// A game-scene frame in which the tables are saved, the one thing a frame can wait on: the player
// picks up the battery on the emptied tissue box, and the frame in which it reaches the item bar
// saves the tables, each changed one written and flushed to the disk with its folder. Its wall time,
// with the saves and flushes it made, in a folder on the disk and in memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "FrameTimer.h"
#include "NodeSearch.h"
#include "Objects/Tissue.h"
#include "TimedRuns.h"
#include "ember/FileStats.h"

namespace {

// The pick-up fades the battery out first; the save comes well within this.
constexpr double kPickUpTimeout = 2;

void frameThatSavesTheTables(benchmark::State& state, BenchFolder::Medium medium) {
    FrameTimer timer;
    ember::Node* battery = nullptr;
    const auto open = [&](BenchGame& session) {
        if (!session.launch() || !session.enterGame({ProgressManager::ConditionType::TISSUE}))
            return std::string("no game scene");
        Tissue* box = Tissue::create();
        BenchGame::openOnRoom(box);
        battery =
            box ? sumiro::NodeSearch::findUnder(box, "item", sumiro::NodeSearch::Want::Touchable) : nullptr;
        state.SetLabel(session.folder().where());
        return battery ? std::string() : std::string("no battery to pick up");
    };
    const auto play = [&](BenchGame&) {
        const std::uint64_t saved = ember::FileStats::get().saves;
        timer.tap(battery);
        const bool done =
            timer.waitUntil([saved] { return ember::FileStats::get().saves > saved; }, kPickUpTimeout);
        return done ? std::string() : std::string("the pick-up saved nothing");
    };
    timedRuns(state, medium, BenchGame::Install::PLAYED, open, play);
    timer.reportSavingFrames(state);
}
BENCHMARK_CAPTURE(frameThatSavesTheTables, disk, BenchFolder::Medium::DISK)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(40);
BENCHMARK_CAPTURE(frameThatSavesTheTables, memory, BenchFolder::Medium::MEMORY)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(40);

}  // namespace
