#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchGame.h"
#include "ember/FileStats.h"

/// Runs a benchmark's iterations, each on a session of its own in one writable folder on the
/// medium: prepare(session) is not timed, play(session) is. Each answers "" or why the run cannot
/// go on, which ends the benchmark with that error. Making and ending the sessions is not timed
/// either; setup_saves counts the files that it and prepare() saved in each run.
template <class Prepare, class Play>
void timedRuns(benchmark::State& state, BenchFolder::Medium medium, BenchGame::Install install,
               Prepare prepare, Play play) {
    const BenchFolder folder(medium);
    std::optional<BenchGame> session;
    std::uint64_t setupSaves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::uint64_t saved = ember::FileStats::get().saves;
        session.reset();
        session.emplace(folder, install);
        const std::string unready = prepare(*session);
        setupSaves += ember::FileStats::get().saves - saved;
        if (!unready.empty()) {
            state.SkipWithError(unready.c_str());
            break;
        }
        state.ResumeTiming();
        const std::string failed = play(*session);
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            break;
        }
    }
    if (state.iterations() > 0)
        state.counters["setup_saves"] =
            static_cast<double>(setupSaves) / static_cast<double>(state.iterations());
}

/// A prepare step for timedRuns(): the game launched and its game scene entered.
inline std::string launchedIntoGame(BenchGame& session) {
    return session.launch() && session.enterGame() ? std::string() : std::string("no game scene");
}
