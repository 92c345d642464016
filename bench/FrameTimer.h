#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ember/Types.h"

namespace ember {
class Node;
}

/// Plays frames one at a time as a player's finger meets them and keeps the wall time of each, so
/// that a benchmark gives the median and the worst frame of a whole running period. A touch counts
/// in the frame it arrives in, as on a device; what the driver looks at between frames does not.
/// Frames that saved a file are told apart: on a disk their flushes can outweigh the rest.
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

    /// Counters of every frame timed: frames, saving_frames, and the files saved and flushes made
    /// (each run); median_us, worst_us and worst_unsaved_us (of the frames that saved nothing).
    void report(benchmark::State& state) const;
    /// The same, but median_us and worst_us of the frames that saved a file only.
    void reportSavingFrames(benchmark::State& state) const;

private:
    struct Frame {
        double micros = 0;
        bool saved = false;
    };
    /// The wall times of the frames that saved or did not.
    std::vector<double> timesWhere(bool saved) const;
    /// The counters that both reports set.
    void reportCounts(benchmark::State& state) const;

    std::vector<Frame> frames_;
    std::uint64_t saves_ = 0;
    std::uint64_t syncs_ = 0;
};
