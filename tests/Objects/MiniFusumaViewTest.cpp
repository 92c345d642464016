/*
 * Slides two rows of four panels, whose open states are stored as one bit each, and checks the
 * lock they form. When both rows match the answer for half a second the lock is solved, the third
 * lower panel slides away, and the small door behind it opens as a MiniFusuma close-up. Tests
 * store the rows before opening the view, which draws the panels from them and starts the settling
 * time at once if the answer already stands. The same panels decide whether the small door and the
 * bonus cat can be reached.
 */
#include "Objects/MiniFusumaView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/Cat.h"
#include "Objects/MiniFusuma.h"
#include "Objects/SlidingPanels.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack's panel wall: four places a row, 142 wide from x 36, the upper row at
// y 560 and the lower at 360. Upper panels 1 and 3 open right onto the next place, 2 and 4 left;
// lower panels 2 and 3 open left, 1 right, and 4 right out to x 604-746. A later panel lies
// above an earlier one, and the bonus cat and the small door lie beneath them all.
ember::Vec2 upper(int place) {
    // Places count from 1, and the 71 is half a panel width: place 1 has its centre at 36 + 142 -
    // 71 = 107, place 4 at 533.
    return {36 + 142.0f * static_cast<float>(place) - 71, 560};
}
ember::Vec2 lower(int place) {
    return {36 + 142.0f * static_cast<float>(place) - 71, 360};
}
// The fourth place ends at 36 + 4 * 142 = 604, so x 620 meets lower panel 4 just when it is open.
const ember::Vec2 kLowerFourOpen(620, 360);
const ember::Vec2 kCat(200, 130);
const ember::Vec2 kBonus = upper(4);
const ember::Vec2 kDoor = lower(3);

// Bit n - 1 is set while panel n is open: 0b0101 means panels 1 and 3, 0b1011 means panels 1, 2
// and 4.
constexpr int kTopAnswer = 0b0101;
constexpr int kBottomAnswer = 0b1011;
// The bottom answer with panel 3 open as well, which is the state the reward leaves: 0b1011 |
// 0b0100.
constexpr int kBottomRewarded = 0b1111;

constexpr int kSettleFrames = 30;  // past 0.5 s
constexpr int kPanelFrames = 13;   // 0.2 s and the frame its block ends in
constexpr int kSecondFrames = 60;  // 1 s

class MiniFusumaViewTest : public GameSceneFixture {
protected:
    // Panel `number` of the upper (0) or lower (1) row, in file order behind its four parts.
    static ember::Node* panel(const MiniFusumaView* view, int row, int number) {
        // The upper panels are children 4 to 7 and the lower ones 8 to 11; lower panel 3 is 4 + 4
        // + 3 - 1 = 10.
        return front(view)->getChildren().at(static_cast<size_t>(4 + 4 * row + number - 1));
    }
};

// A panel tap after which the answer stands or not.
struct Step {
    // The back button is expected to be locked one frame after the tap exactly when answerStands
    // is true.
    ember::Vec2 tap;
    bool answerStands;
};
struct Settle {
    const char* name;
    // The rows stored before the view opens, in the bit form of the answers above.
    int top;
    int bottom;
    std::vector<Step> steps;
};

// Adds the parameter to the fixture, so TEST_P can use the same helpers as the plain tests.
class MiniFusumaViewSettleTest : public MiniFusumaViewTest, public ::testing::WithParamInterface<Settle> {};

TEST_P(MiniFusumaViewSettleTest, TheLockIsSolvedHalfASecondAfterTheLastTapWithBackLockedMeanwhile) {
    store(Group::MINI_TOP, GetParam().top);
    store(Group::MINI_BOTTOM, GetParam().bottom);
    open<MiniFusumaView>();
    frames(2);
    for (const Step& step : GetParam().steps) {
        // Longer than the 13 frames a panel blocks input, yet short of the 30 that solve the lock,
        // so a stored answer can still be spoilt by the first tap.
        frames(20);
        tapAt(step.tap);
        frames(1);
        EXPECT_EQ(backLocked(), step.answerStands);
        EXPECT_FALSE(isComplete(Type::MINI_FUSUMA_VIEW));
    }
    // With the frame in the loop this makes 29 since the last tap; the single frame below is the
    // 30th and solves the lock.
    frames(kSettleFrames - 2);
    EXPECT_TRUE(backLocked());
    EXPECT_FALSE(isComplete(Type::MINI_FUSUMA_VIEW));
    frames(1);
    EXPECT_TRUE(isComplete(Type::MINI_FUSUMA_VIEW));
    EXPECT_FALSE(backLocked());
}

// Tapping lower place 2 turns 0b1001 into 0b1011, and upper place 3 turns 0b0001 into 0b0101. The
// last case shuts lower panel 4, giving 0b0011, and opens it again, so the half second must start
// afresh.
INSTANTIATE_TEST_SUITE_P(
    Taps, MiniFusumaViewSettleTest,
    ::testing::Values(Settle{"LowerRowCompleted", kTopAnswer, 0b1001, {{lower(2), true}}},
                      Settle{"UpperRowCompleted", 0b0001, kBottomAnswer, {{upper(3), true}}},
                      Settle{"PanelMovedAwayAndBack",
                             kTopAnswer,
                             kBottomAnswer,
                             {{kLowerFourOpen, false}, {lower(4), true}}}),
    [](const ::testing::TestParamInfo<Settle>& test) { return test.param.name; });

TEST_F(MiniFusumaViewTest, TheSolveOpensTheThirdLowerPanelAndTheSmallDoorsCloseUpTwoSecondsLater) {
    store(Group::MINI_TOP, kTopAnswer);
    store(Group::MINI_BOTTOM, kBottomAnswer);
    MiniFusumaView* view = open<MiniFusumaView>();
    ember::Node* rewardPanel = panel(view, 1, 3);
    frames(kSettleFrames);
    ASSERT_TRUE(isComplete(Type::MINI_FUSUMA_VIEW));
    // The stored bit and the panel's tag change with the solve itself, while the panel starts to
    // move a second later.
    EXPECT_EQ(bits(Group::MINI_BOTTOM), kBottomRewarded);
    EXPECT_EQ(rewardPanel->getTag(), SlidingPanels::OPEN);
    EXPECT_TRUE(part(view, "fusuma")->isVisible());
    EXPECT_EQ(played("correct.mp3"), std::vector<int>{100});
    EXPECT_TRUE(isBlocked());

    frames(kSecondFrames);
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{30});
    // The sound has played but the panel still stands at x 391; 13 frames later it has reached x
    // 249.
    EXPECT_FLOAT_EQ(rewardPanel->getPositionX(), lower(3).x);
    frames(kPanelFrames);
    EXPECT_FLOAT_EQ(rewardPanel->getPositionX(), lower(2).x);
    EXPECT_EQ(top(), view);

    // Completes the two seconds since the solve, counting the 13 frames already spent on the
    // slide.
    frames(kSecondFrames - kPanelFrames);
    auto* door = dynamic_cast<MiniFusuma*>(top());
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getParent(), view);
    // Opening the close-up with the lock solved sets this flag, so the door's automatic opening
    // belongs to this sequence.
    EXPECT_TRUE(isComplete(Type::MINI_FUSUMA));
    // 60 + 60 + 54 = 174 frames since the solve, or 2.9 s; 8 more pass the 180 at which the block
    // ends.
    frames(kSecondFrames - 6);
    EXPECT_TRUE(isBlocked()) << "2.9 s: the door's opening is over, the reward's 3 s blocker stands";
    frames(8);
    EXPECT_FALSE(isBlocked());
}

TEST_F(MiniFusumaViewTest, AfterTheSolveThePanelsStillSlideAndTheSmallDoorShowsOnlyInTheRewardState) {
    complete(Type::MINI_FUSUMA_VIEW);
    store(Group::MINI_TOP, kTopAnswer);
    store(Group::MINI_BOTTOM, kBottomRewarded);
    MiniFusumaView* view = openReady<MiniFusumaView>();
    ember::Widget* door = part(view, "fusuma");
    EXPECT_TRUE(door->isVisible());

    tapAt(lower(2));  // panel 3, open over panel 1, shuts again: the answer, solved already
    frames(kPanelFrames);
    EXPECT_EQ(bits(Group::MINI_BOTTOM), kBottomAnswer);
    EXPECT_FALSE(door->isVisible());
    // Four settle times with the answer standing: a solved lock must neither lock the back button
    // nor reward again.
    frames(kSettleFrames * 4);
    EXPECT_FALSE(backLocked());
    EXPECT_TRUE(played("correct.mp3").empty());
    EXPECT_EQ(top(), view);

    // Panel 3 is back at its own place, so this tap opens it and uncovers the door.
    tapAt(lower(3));
    frames(kPanelFrames);
    EXPECT_EQ(bits(Group::MINI_BOTTOM), kBottomRewarded);
    EXPECT_TRUE(door->isVisible());
    // The same point as the tap before; with panel 3 moved aside it now reaches the small door.
    tapAt(kDoor);
    frames(2);
    ASSERT_NE(dynamic_cast<MiniFusuma*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
}

TEST_F(MiniFusumaViewTest, EachTapSlidesAPanelAndTheWallReopensAsLeft) {
    MiniFusumaView* view = openReady<MiniFusumaView>();
    EXPECT_FALSE(part(view, "fusuma")->isVisible());
    tapAt(upper(1));
    // Lets the slide and its block end, or the next panel tap would be lost.
    frames(kPanelFrames);
    tapAt(lower(4));
    frames(kPanelFrames);
    EXPECT_EQ(bits(Group::MINI_TOP), 0b0001);
    EXPECT_EQ(bits(Group::MINI_BOTTOM), 0b1000);
    EXPECT_EQ(played("drawer-open1.m4a"), (std::vector<int>{20, 20}));

    closeTop();
    view = openReady<MiniFusumaView>();
    // Panel 1 opens onto place 2, whose right edge is 36 + 2 * 142 = 320.
    EXPECT_FLOAT_EQ(panel(view, 0, 1)->getPositionX(), 320);  // anchored at its right edge
    EXPECT_EQ(panel(view, 0, 1)->getTag(), SlidingPanels::OPEN);
    EXPECT_FLOAT_EQ(panel(view, 1, 4)->getPositionX(), 746);
    EXPECT_EQ(panel(view, 1, 3)->getTag(), SlidingPanels::CLOSED);
    tapAt(kLowerFourOpen);
    frames(kPanelFrames);
    EXPECT_EQ(bits(Group::MINI_BOTTOM), 0);
}

TEST_F(MiniFusumaViewTest, TheCatIsDrawnUntilTheFirstBoxIsGotAndItsPlaceOpensTheCatUntilThePaperIsTaken) {
    struct Case {
        const char* name;
        std::vector<ItemManager::ItemType> got;
        int catOpacity;
        bool catTakesTaps;
        bool paperShown;
    };
    // Items stay got from case to case, so the cases go from nothing to everything and each one
    // needs no reset.
    const Case cases[] = {
        {"nothing got", {}, 255, true, true},
        {"first box got", {ItemManager::INSENCE_STICKER_1}, 0, true, true},
        {"paper taken", {ItemManager::INSENCE_STICKER_1, ItemManager::PAPER}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ItemManager::ItemType item : c.got)
            obtain(item);
        MiniFusumaView* view = openReady<MiniFusumaView>();
        // The cat is hidden by opacity and not by visibility: at 0 it is no longer seen, but its
        // place still opens the close-up.
        EXPECT_EQ(part(view, "cat")->getOpacity(), c.catOpacity);
        EXPECT_EQ(part(view, "cat")->isTouchEnabled(), c.catTakesTaps);
        EXPECT_EQ(part(view, "paper")->isVisible(), c.paperShown);
        tapAt(kCat);
        frames(2);
        EXPECT_EQ(dynamic_cast<Cat*>(top()) != nullptr, c.catTakesTaps);
        // There is a second view to close just when the tap opened one.
        if (c.catTakesTaps) closeTop();
        closeTop();
    }
}

TEST_F(MiniFusumaViewTest,
       TheBonusCatShowsAfterTheClearAndTakesTapsOnlyWithUpperPanelFourOpenAndThreeClosed) {
    struct Case {
        int top;
        bool takesTaps;
    };
    // Panel 4 is the highest bit and panel 3 the next. An open panel 3 slides onto place 4 and
    // covers the cat again, so 0b1100 fails where 0b1000 and 0b1011 pass.
    const Case cases[] = {{0b0000, false}, {0b1000, true}, {0b1011, true}, {0b1100, false}, {0b0100, false}};
    EXPECT_FALSE(part(openReady<MiniFusumaView>(), "bonus")->isVisible());
    closeTop();
    complete(Type::GAME_CLEAR);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        store(Group::MINI_TOP, c.top);
        MiniFusumaView* view = openReady<MiniFusumaView>();
        EXPECT_TRUE(part(view, "bonus")->isVisible());
        EXPECT_EQ(part(view, "bonus")->isTouchEnabled(), c.takesTaps);
        // Asked without the view, canGet must agree with what the view made of the same stored
        // row.
        EXPECT_EQ(MiniFusumaView::canGet(), c.takesTaps);
        closeTop();
    }
}

TEST_F(MiniFusumaViewTest, PanelTapsUncoverTheBonusCatAndAFoundCatNeverCountsAgain) {
    complete(Type::GAME_CLEAR);
    MiniFusumaView* view = openReady<MiniFusumaView>();
    ember::Widget* bonus = part(view, "bonus");
    tapAt(upper(4));  // panel 4 opens left onto place 3
    frames(kPanelFrames);
    EXPECT_TRUE(bonus->isTouchEnabled());
    // The same point that was tapped to open panel 4; the cat beneath receives this one.
    tapAt(kBonus);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::BONUS_MINI_FUSUMA_VIEW));
    EXPECT_EQ(played("itemGet.mp3").size(), 1u);
    view->loadLayer();  // as when a close-up above it closes
    // The panels still leave the cat uncovered, so it is the item already got that keeps it from
    // taking taps.
    EXPECT_FALSE(bonus->isTouchEnabled());
}

TEST_F(MiniFusumaViewTest, AFileWithoutSomePartsLogsThemAndTheLockStillSolves) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedbackwall");
    store(Group::MINI_TOP, kTopAnswer);
    store(Group::MINI_BOTTOM, kBottomAnswer);
    open<MiniFusumaView>();
    EXPECT_TRUE(logs.contains("no \"bonus\" under"));
    // Parts looked up by tag are reported separately from those looked up by name.
    EXPECT_TRUE(logs.contains("no part with tag 7 under"));
    frames(kSettleFrames);
    EXPECT_TRUE(isComplete(Type::MINI_FUSUMA_VIEW));
    // Two seconds after the solve and a little more: the close-up opens although parts of the wall
    // are absent.
    frames(kSecondFrames * 2 + 2);
    EXPECT_NE(dynamic_cast<MiniFusuma*>(top()), nullptr);
}

}  // namespace
