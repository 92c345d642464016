#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchGame.h"

/// Runs a benchmark's iterations, each on a session of its own: prepare(session) is not timed,
/// play(session) is. Each answers "" or why the run cannot go on, which ends the benchmark with
/// that error. Making and ending the sessions is not timed either.
template <class Prepare, class Play>
void timedRuns(benchmark::State& state, BenchFolder::Medium medium, Prepare prepare, Play play) {
    std::optional<BenchGame> session;
    for (auto _ : state) {
        state.PauseTiming();
        session.reset();
        session.emplace(medium);
        const std::string unready = prepare(*session);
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
}

/// A prepare step for timedRuns(): the game launched and its game scene entered.
inline std::string launchedIntoGame(BenchGame& session) {
    return session.launch() && session.enterGame() ? std::string() : std::string("no game scene");
}
