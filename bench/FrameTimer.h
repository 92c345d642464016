#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ember/Types.h"

namespace ember {
class Node;
}

/// Plays frames one at a time as a player's finger meets them and keeps the wall time of each, so
/// that a benchmark gives the median and the worst frame of a whole running period. A touch counts
/// in the frame it arrives in, as on a device; what the driver looks at between frames does not.
/// Frames that saved a file are told apart: on a disk their flushes can outweigh the rest.
///
/// Play is deterministic, so the frame with the same number does the same work in every run: the
/// figures are the medians of each frame number over the runs, so that a run preempted by the
/// machine does not count as a slow frame; the raw maximum is kept beside them.
class FrameTimer {
public:
    /// One frame; the input (a touch, a scene change) arrives at its start.
    void frame(const std::function<void()>& input = {});
    void frames(int count);
    /// ceil(seconds / dt) frames.
    void seconds(double seconds);
    /// A touch that begins in one frame and ends in the next.
    void tap(ember::Vec2 point);
    /// A tap on the centre of the node; nothing for nullptr.
    void tap(const ember::Node* node);
    /// A touch that begins at from, moves towards to in each of `steps` frames and ends there.
    void drag(ember::Vec2 from, ember::Vec2 to, int steps);
    /// Frames until done() holds, at most timeout seconds of game time; whether it held.
    bool waitUntil(const std::function<bool()>& done, double timeout);
    /// Names the last frame timed: the report gives its median as NAME_us and its number as
    /// NAME_frame.
    void name(const std::string& name);

    /// Counters per run: frames, saving_frames, and the files saved and flushes made; over the
    /// frames' medians: median_us, worst_us with worst_frame, worst_unsaved_us (of the frames that
    /// saved nothing) with worst_unsaved_frame; max_us, the slowest single frame of any run; and the
    /// named frames.
    void report(benchmark::State& state) const;
    /// The same, but median_us and worst_us of the frames that saved a file only.
    void reportSavingFrames(benchmark::State& state) const;

private:
    /// The wall times of one frame number, one for each run.
    struct Samples {
        std::vector<double> micros;
        bool saved = false;
    };
    /// A frame number with the median of its times.
    struct Median {
        std::uint64_t frame = 0;
        double micros = 0;
        bool saved = false;
    };
    /// The median of each frame number, in frame order.
    std::vector<Median> medians() const;
    /// The same, of the frames that saved a file or of those that did not.
    std::vector<Median> mediansWhere(bool saved) const;
    /// NAME_us and NAME_frame of the slowest of the frames.
    static void reportWorst(benchmark::State& state, const std::string& name,
                            const std::vector<Median>& frames);
    /// median_us of the frames, and their worst.
    static void reportMedians(benchmark::State& state, const std::vector<Median>& frames);
    /// The counters that both reports set: the counts, max_us and the named frames.
    void reportCounts(benchmark::State& state) const;

    std::map<std::uint64_t, Samples> frames_;
    std::map<std::string, std::uint64_t> named_;
    std::uint64_t timed_ = 0;
    double maxMicros_ = 0;
    std::uint64_t saves_ = 0;
    std::uint64_t syncs_ = 0;
};
