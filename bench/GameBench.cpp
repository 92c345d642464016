// The first launch of a fresh install on the disk up to the first title frame, as a process start
// has it: the first-run settings are written in it. median_us is the median run, with the saves
// and flushes to the disk of each run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "TimedRuns.h"
#include "ember/FileStats.h"

namespace {

void launchToFirstTitleFrame(benchmark::State& state) {
    std::vector<double> micros;
    ember::FileStats::Counts made;
    const auto play = [&](BenchGame& session) {
        const ember::FileStats::Counts before = ember::FileStats::get();
        const auto start = std::chrono::steady_clock::now();
        if (!session.launch()) return std::string("the game did not launch");
        session.host.stepFrames(1);
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        micros.push_back(spent.count());
        made.saves += ember::FileStats::get().saves - before.saves;
        made.syncs += ember::FileStats::get().syncs - before.syncs;
        return std::string();
    };
    timedRuns(
        state, BenchFolder::Medium::DISK, BenchGame::Install::FRESH, [](BenchGame&) { return std::string(); },
        play);
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const auto runs = static_cast<double>(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["saves"] = static_cast<double>(made.saves) / runs;
    state.counters["syncs"] = static_cast<double>(made.syncs) / runs;
}
BENCHMARK(launchToFirstTitleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
