/*
 * Follows a chest of two sliding drawers from locked, through the reveal after its lock is solved,
 * to free opening and closing, with a match hidden under the second drawer. The open drawers are
 * kept as bits in the progress manager, and a chest places its drawers by them when it opens. The
 * piece counter takes its columns from the static entry of DarumaInput until the lock is solved.
 * Tests therefore set progress, bits and entry first and open the chest afterwards.
 */
#include "Objects/Daruma.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/DarumaInput.h"
#include "Objects/SlidingPanels.h"
#include "ember/ImageView.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;
using Group = ProgressManager::FusumaType;

// Where the stand-in pack puts the parts: drawer 1 closed over 320-520 (opens left), drawer 2
// closed over 120-320 (opens right), the match under drawer 2's closed place.
const ember::Vec2 kFirstDrawer(420, 250);
const ember::Vec2 kSecondDrawer(220, 250);
// The same point as the second drawer: what a tap here hits depends on which drawers lie over it
// at that moment.
const ember::Vec2 kMatch(220, 250);
const ember::Vec2 kLock(520, 520);
const ember::Vec2 kDoll(160, 560);

constexpr int kRevealFrames = 60;  // 1 s
constexpr int kSlideFrames = 19;   // 0.3 s and the frame its block ends in

class DarumaTest : public GameSceneFixture {
protected:
    // The drawers in list order: the children of "front" holding a drawer state.
    static std::vector<ember::Widget*> drawers(const Daruma* daruma) {
        std::vector<ember::Widget*> found;
        for (ember::Node* child : front(daruma)->getChildren()) {
            // Open and closed drawers carry the same number with opposite signs, so the absolute
            // value finds both and passes over the other children.
            if (std::abs(child->getTag()) == SlidingPanels::OPEN)
                found.push_back(dynamic_cast<ember::Widget*>(child));
        }
        return found;
    }
    // Drawer 1 counts 1 and drawer 2 counts 2, so both open give 3.
    static int openBits() { return bits(Group::DARUMA); }
    // The number of pieces shown in each column of the counter.
    static std::vector<int> counter(const Daruma* daruma) {
        // The columns hang inside the second drawer under the names "1" to "4". Each visible piece
        // adds one, so a column with eight pieces shown counts 8.
        std::vector<int> shown;
        ember::Node* drawer = drawers(daruma).at(1);
        for (int column = 1; column <= 4; ++column) {
            int visible = 0;
            for (ember::Node* piece : drawer->getChildByName(std::to_string(column))->getChildren())
                visible += piece->isVisible();
            shown.push_back(visible);
        }
        return shown;
    }
    // The chest once its reveal has played.
    Daruma* openUnlocked() {
        // DARUMA_INPUT alone would make the chest play its reveal and open drawer 2. With DARUMA
        // complete too, it opens with its drawers as stored.
        complete(Type::DARUMA_INPUT);
        complete(Type::DARUMA);
        return openReady<Daruma>();
    }
};

TEST_F(DarumaTest, ALockedDrawerJerksTowardsItsOpeningSideWhilePressed) {
    struct Case {
        const char* name;
        ember::Vec2 point;
        size_t drawer;
        float pressedX;
    };
    // At rest both drawers stand at x 320; a locked one shifts by 10 towards its opening side, to
    // 310 or 330.
    const Case cases[] = {
        {"drawer 1 opens left", kFirstDrawer, 0, 310},
        {"drawer 2 opens right", kSecondDrawer, 1, 330},
    };
    Daruma* daruma = openReady<Daruma>();
    auto* stage = ember::Stage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ember::Widget* drawer = drawers(daruma).at(c.drawer);
        // Press and release are sent apart, because the jerk shows only while the finger is down.
        stage->touchBegan(c.point);
        frames(1);
        EXPECT_FLOAT_EQ(drawer->getPositionX(), c.pressedX);
        stage->touchEnded(c.point);
        frames(kSlideFrames);
        EXPECT_FLOAT_EQ(drawer->getPositionX(), 320);
        EXPECT_EQ(drawer->getTag(), SlidingPanels::CLOSED);
    }
    EXPECT_EQ(openBits(), 0);
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

TEST_F(DarumaTest, BackFromTheSolvedLockTheSecondDrawerOpensAndShowsTheMatch) {
    complete(Type::DARUMA_INPUT);
    Daruma* daruma = open<Daruma>();
    EXPECT_TRUE(isComplete(Type::DARUMA));
    EXPECT_FALSE(part(daruma, "input")->isVisible());
    // The bit, the sound and the match's touch are checked at the start of the slide; the final
    // position and the OPEN tag only after it has run.
    frames(kRevealFrames);
    EXPECT_EQ(openBits(), 2);  // the value 402
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{20});
    EXPECT_TRUE(part(daruma, "item")->isVisible());
    EXPECT_TRUE(part(daruma, "item")->isTouchEnabled());
    frames(kSlideFrames);
    EXPECT_FLOAT_EQ(drawers(daruma).at(1)->getPositionX(), 520);
    EXPECT_EQ(drawers(daruma).at(1)->getTag(), SlidingPanels::OPEN);

    tapAt(kMatch);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::MATCH));
}

TEST_F(DarumaTest, OnlyTheSecondDrawerOpenAloneReachesTheMatch) {
    struct Step {
        ember::Vec2 tap;
        int bits;
        bool matchTakesTaps;
    };
    // Open, drawer 1 covers 120-320, just where drawer 2 lies when closed. The point at x 220
    // therefore hits drawer 2 first, then drawer 1, and in the end the match itself.
    const Step steps[] = {
        {kFirstDrawer, 1, false},   // drawer 1 slides over the match
        {kSecondDrawer, 3, false},  // drawer 2 is drawn above drawer 1
        {kMatch, 2, true},          // only drawer 1 lies there now: it closes
    };
    Daruma* daruma = openUnlocked();
    EXPECT_FALSE(part(daruma, "item")->isTouchEnabled());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bits);
        tapAt(step.tap);
        frames(kSlideFrames);
        EXPECT_EQ(openBits(), step.bits);
        EXPECT_EQ(part(daruma, "item")->isTouchEnabled(), step.matchTakesTaps);
    }
    // One sound for each of the three taps: closing a drawer plays the same one as opening it.
    EXPECT_EQ(played("drawer-open1.m4a"), (std::vector<int>{20, 20, 20}));
    tapAt(kMatch);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::MATCH));
}

TEST_F(DarumaTest, AnUnlockedDrawerSlidesAlsoWhenReleasedOutside) {
    openUnlocked();
    auto* stage = ember::Stage::getInstance();
    // The finger goes down on drawer 1 and comes up on the doll; the drawer under the first touch
    // is the one that slides.
    stage->touchBegan(kFirstDrawer);
    frames(1);
    stage->touchMoved(kDoll);
    frames(1);
    stage->touchEnded(kDoll);
    frames(kSlideFrames);
    EXPECT_EQ(openBits(), 1);
}

TEST_F(DarumaTest, TheDrawersReopenAsTheyWereLeft) {
    struct Case {
        int bits;
        float firstX, secondX;
        bool matchTakesTaps;
    };
    // An open drawer stands 200 away from 320: drawer 1 at 120, drawer 2 at 520. With 3 the match
    // stays out of reach, because drawer 1 lies over the place that drawer 2 has left.
    const Case cases[] = {
        {0, 320, 320, false},
        {1, 120, 320, false},
        {2, 320, 520, true},
        {3, 120, 520, false},
    };
    complete(Type::DARUMA_INPUT);
    complete(Type::DARUMA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        // Stored before opening, since the new chest takes its drawer positions from these bits.
        store(Group::DARUMA, c.bits);
        Daruma* daruma = openReady<Daruma>();
        EXPECT_FLOAT_EQ(drawers(daruma).at(0)->getPositionX(), c.firstX);
        EXPECT_FLOAT_EQ(drawers(daruma).at(1)->getPositionX(), c.secondX);
        EXPECT_EQ(part(daruma, "item")->isTouchEnabled(), c.matchTakesTaps);
        closeTop();
    }
}

TEST_F(DarumaTest, TheCounterShowsTheEntryUntilSolvedThenTheAnswer) {
    DarumaInput::currentMacaroons = {1, 0, 8, 3};
    Daruma* entry = openReady<Daruma>();
    EXPECT_EQ(counter(entry), (std::vector<int>{1, 0, 8, 3}));
    closeTop();

    // The test leaves the entry at 1, 0, 8, 3 and only marks the lock solved, so the second count
    // has to come from the answer.
    complete(Type::DARUMA_INPUT);
    Daruma* solved = openReady<Daruma>();
    EXPECT_EQ(counter(solved), DarumaInput::correctMacaroons);
}

TEST_F(DarumaTest, TheLockAndTheDollOpenTheirCloseUps) {
    Daruma* daruma = openReady<Daruma>();
    tapAt(kLock);
    frames(2);
    ASSERT_NE(dynamic_cast<DarumaInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), daruma);
    closeTop();

    tapAt(kDoll);
    frames(2);
    ASSERT_EQ(top()->getParent(), daruma);
    auto* picture = dynamic_cast<ember::ImageView*>(top()->getViews().front());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "daruma_ex.jpg");
}

TEST_F(DarumaTest, MissingCounterColumnsAreLoggedAndTheChestStillWorks) {
    // The log is caught from before the chest opens, because the missing parts are reported while
    // it loads.
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedrightwall");
    complete(Type::DARUMA_INPUT);
    Daruma* daruma = open<Daruma>();
    EXPECT_TRUE(logs.contains("no \"1\" under"));
    EXPECT_TRUE(logs.contains("no \"2\" under"));  // the pieces of column 2 after the first
    // Even with columns missing, the reveal runs its full 79 frames and leaves drawer 2 open.
    frames(kRevealFrames + kSlideFrames);
    EXPECT_EQ(openBits(), 2);
    ember::Node* column = drawers(daruma).at(1)->getChildByName("2");
    EXPECT_TRUE(column->getChildByName("1")->isVisible());
}

}  // namespace
