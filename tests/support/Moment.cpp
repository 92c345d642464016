/*
 * Steps the stage one frame at a time, notes the first frame in which each condition is true, and
 * compares the notes with the expected frames.
 */
#include "Moment.h"

#include <gtest/gtest.h>

#include "ember/Stage.h"

namespace sumiro::test {

std::vector<int> firstFrames(const std::vector<Moment>& moments, int lastFrame) {
    std::vector<int> seen(moments.size(), -1);
    for (int frame = 1; frame <= lastFrame; ++frame) {
        ember::Stage::getInstance()->stepFrame();
        for (size_t i = 0; i < moments.size(); ++i) {
            // A moment already seen is not asked again, so its condition may turn false later
            // without changing the answer.
            if (seen[i] < 0 && moments[i].holds()) seen[i] = frame;
        }
    }
    return seen;
}

void expectMoments(const std::vector<Moment>& moments, int lastFrame) {
    const std::vector<int> seen = firstFrames(moments, lastFrame);
    for (size_t i = 0; i < moments.size(); ++i)
        EXPECT_EQ(seen[i], moments[i].frame) << moments[i].what;
}

}  // namespace sumiro::test
