// The launch of the delegate up to the first title frame, as a process start has it.
#include <benchmark/benchmark.h>

#include <string>

#include "TimedRuns.h"

namespace {

void launchToFirstTitleFrame(benchmark::State& state) {
    timedRuns(
        state, BenchFolder::Medium::DISK, [](BenchGame&) { return std::string(); },
        [](BenchGame& session) {
            if (!session.launch()) return std::string("the game did not launch");
            session.host.stepFrames(1);
            return std::string();
        });
}
BENCHMARK(launchToFirstTitleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
