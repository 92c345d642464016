/*
 * Opens the picture close-up and follows it frame by frame, from its flashes between two parts to
 * the moment it leaves the stack by itself.
 */
#include "Objects/Picture.h"

#include <gtest/gtest.h>

#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;
using PictureTest = GameSceneFixture;

TEST_F(PictureTest, IsSeenAtOnceFlashesFourTimesAndClosesItselfAfterFiveSeconds) {
    Picture* picture = open<Picture>();
    EXPECT_TRUE(isComplete(Type::PICTURE));
    ember::Widget* first = part(picture, "1");
    ember::Widget* second = part(picture, "2");
    // Sampled between the flashes at 1.2, 1.4, 1.6 and 1.8 s: as the file draws it, then "2",
    // "1", "2", "1".
    frames(66);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    const bool firstShown[] = {false, true, false, true};
    for (bool shown : firstShown) {
        frames(12);
        EXPECT_EQ(first->isVisible(), shown);
        EXPECT_EQ(second->isVisible(), !shown);
    }
    // With 66 and 48 frames gone, 183 more stop at frame 297, three short of five seconds; the
    // next six reach 303, past the closing.
    frames(60 * 5 - 66 - 48 - 3);
    EXPECT_EQ(top(), picture);
    frames(6);
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_FALSE(isBlocked());
}

}  // namespace
