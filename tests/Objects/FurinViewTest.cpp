/*
 * Checks a view where four chimes flash an answer in time, a cut watermelon shows, and a cat and
 * smoke appear depending on progress. The flashes are compared with FurinInput's own order, so the
 * hint and the puzzle cannot drift apart unnoticed. Progress is set before the view opens.
 */
#include "Objects/FurinView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/FurinInput.h"
#include "Objects/Watermelon.h"

namespace {

using sumiro::test::GameSceneFixture;

const ember::Vec2 kWatermelon(200, 150);

class FurinViewTest : public GameSceneFixture {
protected:
    // The number of the chime lit (opacity above 200), 0 for none, -1 for more than one.
    static int lit(const FurinView* view) {
        int number = 0;
        for (int i = 1; i <= 4; ++i) {
            const int opacity = part(view, std::to_string(i))->getOpacity();
            // A second lit chime turns the number into -1, and a third leaves it there. An opacity
            // from 1 to 200 also gives -1, so a result of 0 means that the four are fully dark.
            if (opacity > 200) number = number ? -1 : i;
            if (opacity > 0 && opacity <= 200) return -1;
        }
        return number;
    }
};

TEST_F(FurinViewTest, TheChimesFlashTheAnswerFromOneSecondOnAndAgainEverySixSeconds) {
    FurinView* view = open<FurinView>();
    EXPECT_EQ(played("furin.mp3"), std::vector<int>{50});
    // Sampled at each fade-in's end; between the flashes every chime is dark.
    std::vector<int> flashes;
    std::vector<int> between;
    int frame = 0;
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 5; ++k) {
            // Flash k of a round starts k + 1 seconds into it and peaks 18 frames later: frame 78
            // for the first, and 60 * (6 + 4 + 1) + 18 = 678 for the last.
            const int peak = 60 * (6 * round + k + 1) + 18;
            // Only the difference is run, as the frames add up: from 108 to the second peak at 138
            // is 30 frames, and from 348 to the first peak of the next round at 438 is 90.
            frames(peak - frame);
            flashes.push_back(lit(view));
            frames(30);  // past the fade-out, before the next fade-in
            between.push_back(lit(view));
            frame = peak + 30;
        }
    }
    std::vector<int> answer;
    // The order counts from 0 and the chimes are named from 1, so a 2 in the array is chime "3".
    for (int value : FurinInput::CORRECT_ORDER_ARRAY)
        answer.push_back(value + 1);
    std::vector<int> twice = answer;
    twice.insert(twice.end(), answer.begin(), answer.end());
    EXPECT_EQ(flashes, twice);
    EXPECT_EQ(between, std::vector<int>(10, 0));
    // One sound per round. Sampling stops at frame 708, or 11.8 s, before a third round is due.
    EXPECT_EQ(played("furin.mp3"), (std::vector<int>{50, 50}));
}

TEST_F(FurinViewTest, TheWatermelonShowsOnceCutAndOpensItsCloseUpEitherWay) {
    struct Case {
        const char* name;
        bool cut;
        int opacity;
    };
    // Uncut must come first, since the knife stays used. The watermelon takes the tap even at
    // opacity 0.
    const Case cases[] = {{"uncut", false, 0}, {"cut", true, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cut) use(ItemManager::KNIFE);
        FurinView* view = openReady<FurinView>();
        EXPECT_EQ(part(view, "watermelon")->getOpacity(), c.opacity);
        tapAt(kWatermelon);
        frames(2);
        ASSERT_NE(dynamic_cast<Watermelon*>(top()), nullptr);
        EXPECT_EQ(top()->getParent(), view);
        closeTop();
        closeTop();
    }
}

TEST_F(FurinViewTest, TheCatAndTheSmokeComeOnceTheAltarIsLit) {
    struct Case {
        const char* name;
        bool matchUsed;
        bool altarOpen;
        bool cleared;
        bool cat;
        bool smoke;
    };
    // The match and the altar are both needed, as the two rows with only one of them show.
    // Clearing the game removes the cat but leaves the smoke.
    const Case cases[] = {
        {"nothing lit", false, false, false, false, false},
        {"the match alone", true, false, false, false, false},
        {"the altar alone", false, true, false, false, false},
        {"lit", true, true, false, true, true},
        {"lit after the clear", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetProgress();
        if (c.matchUsed) use(ItemManager::MATCH);
        if (c.altarOpen) complete(Type::ALTAR_VIEW);
        if (c.cleared) complete(Type::GAME_CLEAR);
        FurinView* view = openReady<FurinView>();
        EXPECT_EQ(part(view, "cat")->isVisible(), c.cat);
        EXPECT_EQ(part(view, "obj")->isVisible(), c.smoke);
        closeTop();
    }
}

}  // namespace
