#pragma once

#include <functional>
#include <vector>

namespace sumiro::test {

/// A moment of a timeline: what holds then, and the frame it first holds in.
struct Moment {
    const char* what;
    std::function<bool()> holds;
    int frame;
};

/// Runs frames and answers, for each moment, the first frame at which it held (-1: never).
std::vector<int> firstFrames(const std::vector<Moment>& moments, int lastFrame);
/// Runs the frames and expects each moment to hold first at its frame.
void expectMoments(const std::vector<Moment>& moments, int lastFrame);

}  // namespace sumiro::test
