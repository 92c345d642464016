#include "FrameTimer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "NodeSearch.h"
#include "ember/FileStats.h"
#include "ember/Stage.h"

namespace {
ember::Stage* stage() {
    return ember::Stage::getInstance();
}

double perRun(const benchmark::State& state, std::uint64_t count) {
    return static_cast<double>(count) / static_cast<double>(state.iterations());
}

// The middle and the last of the sorted times.
void medianAndWorst(benchmark::State& state, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
}  // namespace

void FrameTimer::frame(const std::function<void()>& input) {
    const ember::FileStats::Counts before = ember::FileStats::get();
    const auto start = std::chrono::steady_clock::now();
    if (input) input();
    stage()->stepFrame();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    const ember::FileStats::Counts after = ember::FileStats::get();
    frames_.push_back({spent.count(), after.saves != before.saves});
    saves_ += after.saves - before.saves;
    syncs_ += after.syncs - before.syncs;
}

void FrameTimer::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void FrameTimer::seconds(double seconds) {
    frames(static_cast<int>(std::ceil(seconds / stage()->getAnimationInterval())));
}

void FrameTimer::tap(ember::Vec2 point) {
    frame([point] { stage()->touchBegan(point); });
    frame([point] { stage()->touchEnded(point); });
}

void FrameTimer::tap(const ember::Node* node) {
    if (node) tap(sumiro::NodeSearch::worldCentre(node));
}

void FrameTimer::drag(ember::Vec2 from, ember::Vec2 to, int steps) {
    frame([from] { stage()->touchBegan(from); });
    for (int step = 1; step <= steps; ++step) {
        const ember::Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        frame([at] { stage()->touchMoved(at); });
    }
    frame([to] { stage()->touchEnded(to); });
}

bool FrameTimer::waitUntil(const std::function<bool()>& done, double timeout) {
    const double until = stage()->getTime() + timeout;
    while (!done()) {
        if (stage()->getTime() >= until) return false;
        frame();
    }
    return true;
}

std::vector<double> FrameTimer::timesWhere(bool saved) const {
    std::vector<double> micros;
    for (const Frame& frame : frames_) {
        if (frame.saved == saved) micros.push_back(frame.micros);
    }
    return micros;
}

void FrameTimer::reportCounts(benchmark::State& state) const {
    state.counters["frames"] = perRun(state, frames_.size());
    state.counters["saving_frames"] = perRun(state, timesWhere(true).size());
    state.counters["saves"] = perRun(state, saves_);
    state.counters["syncs"] = perRun(state, syncs_);
}

void FrameTimer::report(benchmark::State& state) const {
    reportCounts(state);
    std::vector<double> all;
    for (const Frame& frame : frames_)
        all.push_back(frame.micros);
    medianAndWorst(state, all);
    const std::vector<double> unsaved = timesWhere(false);
    if (!unsaved.empty())
        state.counters["worst_unsaved_us"] = *std::max_element(unsaved.begin(), unsaved.end());
}

void FrameTimer::reportSavingFrames(benchmark::State& state) const {
    reportCounts(state);
    medianAndWorst(state, timesWhere(true));
}
