/*
 * Taps one spot thirteen times and reads after each tap which of the parts "1" to "5" is visible.
 */
#include "Objects/Hyottoko.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ember/Audio.h"

namespace {

using sumiro::test::GameSceneFixture;

const ember::Vec2 kPicture(320, 368);

class HyottokoTest : public GameSceneFixture {
protected:
    // The number of the picture shown, 0 for none.
    static int shown(const Hyottoko* masks) {
        int number = 0;
        for (int i = 1; i <= 5; ++i) {
            // A second visible part gives -1, which is non-zero and so stays -1 for a third;
            // overlapping pictures can't pass as one number.
            if (part(masks, std::to_string(i))->isVisible()) number = number ? -1 : i;
        }
        return number;
    }
};

TEST_F(HyottokoTest, EachTapShowsTheNextPictureAndTheSixthShowsNone) {
    Hyottoko* masks = openReady<Hyottoko>();
    EXPECT_EQ(shown(masks), 0);
    // Two rounds of six taps and one more, so the step from none back to picture 1 is seen twice.
    const std::vector<int> expected{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1};
    std::vector<int> seen;
    for (size_t tap = 0; tap < expected.size(); ++tap) {
        tapAt(kPicture);
        seen.push_back(shown(masks));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(ember::Audio::getInstance()->getCalls().empty());
}

}  // namespace
