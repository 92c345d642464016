/*
 * Times single frames of the stage and turns them into benchmark counters. Taps, drags and waits
 * all pass through frame(), which files each time under the stage's frame number. Iterations that
 * reach the same number therefore add samples to the same entry, and the medians are taken across
 * them. The report methods divide by the iteration count, so they belong after the benchmark loop.
 */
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

// Takes a copy because nth_element reorders it, and needs at least one value. An even count gives
// the upper middle: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}
}  // namespace

void FrameTimer::frame(const std::function<void()>& input) {
    // The file counts are read outside the timed span, so reading them does not add to the frame's
    // time.
    const ember::FileStats::Counts before = ember::FileStats::get();
    const auto start = std::chrono::steady_clock::now();
    if (input) input();
    stage()->stepFrame();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    const ember::FileStats::Counts after = ember::FileStats::get();
    // Read after the step, so the entry carries the number the stage has once the frame is done.
    Samples& samples = frames_[stage()->getFrameCount()];
    samples.micros.push_back(spent.count());
    // Stays true once set: a save in one iteration marks this frame number for all of them.
    samples.saved = samples.saved || after.saves != before.saves;
    maxMicros_ = std::max(maxMicros_, spent.count());
    ++timed_;
    saves_ += after.saves - before.saves;
    syncs_ += after.syncs - before.syncs;
}

void FrameTimer::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

void FrameTimer::seconds(double seconds) {
    // Rounds up so that at least the asked time passes: 1.1 s at an interval of 0.25 s is 4.4, so
    // 5 frames.
    frames(static_cast<int>(std::ceil(seconds / stage()->getAnimationInterval())));
}

// Press and release get a frame each, so a tap counts as two timed frames.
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
        // From 0 to 100 in 4 steps this gives 25, 50, 75 and 100, which makes 6 frames with the
        // press and the release. With 0 steps the loop, and so the division, is skipped.
        const ember::Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        frame([at] { stage()->touchMoved(at); });
    }
    frame([to] { stage()->touchEnded(to); });
}

bool FrameTimer::waitUntil(const std::function<bool()>& done, double timeout) {
    // Measured in the stage's time and not the clock's. The condition is tested before the time,
    // so it may hold without a frame being run, and it is asked once more after the last frame.
    const double until = stage()->getTime() + timeout;
    while (!done()) {
        if (stage()->getTime() >= until) return false;
        frame();
    }
    return true;
}

void FrameTimer::name(const std::string& name) {
    // Refers to the frame stepped last; using a name again moves it to the newer frame.
    named_[name] = stage()->getFrameCount();
}

std::vector<FrameTimer::Median> FrameTimer::medians() const {
    std::vector<Median> result;
    for (const auto& [number, samples] : frames_)
        result.push_back({number, median(samples.micros), samples.saved});
    return result;
}

void FrameTimer::reportCounts(benchmark::State& state) const {
    state.counters["frames"] = perRun(state, timed_);
    // Counts distinct frame numbers and is not divided by the iterations, unlike the saves below.
    state.counters["saving_frames"] = static_cast<double>(
        std::count_if(frames_.begin(), frames_.end(), [](const auto& frame) { return frame.second.saved; }));
    state.counters["saves"] = perRun(state, saves_);
    state.counters["syncs"] = perRun(state, syncs_);
    state.counters["max_us"] = maxMicros_;
    for (const auto& [name, number] : named_) {
        const auto found = frames_.find(number);
        // A name given before the first timed frame may have no samples, and is then left out.
        if (found == frames_.end()) continue;
        state.counters[name + "_us"] = median(found->second.micros);
        state.counters[name + "_frame"] = static_cast<double>(number);
    }
}

void FrameTimer::reportWorst(benchmark::State& state, const std::string& name,
                             const std::vector<Median>& frames) {
    if (frames.empty()) return;
    const auto worst = std::max_element(frames.begin(), frames.end(),
                                        [](const Median& a, const Median& b) { return a.micros < b.micros; });
    state.counters[name + "_us"] = worst->micros;
    state.counters[name + "_frame"] = static_cast<double>(worst->frame);
}

void FrameTimer::reportMedians(benchmark::State& state, const std::vector<Median>& frames) {
    if (frames.empty()) return;
    std::vector<double> micros;
    for (const Median& frame : frames)
        micros.push_back(frame.micros);
    // The median of the frames' medians, not of all samples: 10, 12 and 50 give 12, with 50 as the
    // worst. The single slowest sample is max_us.
    state.counters["median_us"] = median(micros);
    reportWorst(state, "worst", frames);
}

std::vector<FrameTimer::Median> FrameTimer::mediansWhere(bool saved) const {
    std::vector<Median> result = medians();
    std::erase_if(result, [saved](const Median& frame) { return frame.saved != saved; });
    return result;
}

void FrameTimer::report(benchmark::State& state) const {
    reportCounts(state);
    reportMedians(state, medians());
    reportWorst(state, "worst_unsaved", mediansWhere(false));
}

void FrameTimer::reportSavingFrames(benchmark::State& state) const {
    reportCounts(state);
    // When no frame saved, the list is empty and only the counts are reported.
    reportMedians(state, mediansWhere(true));
}
