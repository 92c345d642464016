#include "Objects/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "Objects/ClockInput.h"
#include "Objects/FusumaClock.h"
#include "Objects/SlidingPanels.h"

namespace {

using sumiro::test::GameSceneFixture;
using Group = ProgressManager::FusumaType;

// Where the stand-in pack puts the parts (the close-ups stand at the world origin).
const ember::Vec2 kFace(320, 420);
const ember::Vec2 kLid(320, 220);  // clear of the screwdriver and the cat lying on it
const ember::Vec2 kScrewdriver(260, 150);
// The cupboard: both panels closed over 220-420; panel 2 is drawn above panel 1.
const ember::Vec2 kPanels(320, 560);
const ember::Vec2 kFirstPanelOpen(120, 560);
const ember::Vec2 kClock(320, 220);

constexpr int kRevealFrames = 60;  // 1 s
constexpr int kLidFrames = 7;      // the 0.1 s block
constexpr int kPanelFrames = 13;   // 0.2 s and the frame its block ends in

class ClockTest : public GameSceneFixture {
protected:
    // The clock back from its solved lock, with the lid as the file draws it (closed).
    Clock* openUnlocked() {
        complete(Type::CLOCK_INPUT);
        complete(Type::CLOCK);
        return openReady<Clock>();
    }
    static ember::Widget* lid(const Clock* clock) { return part(clock, "open"); }
    static ember::Widget* screwdriver(const Clock* clock) { return part(clock, "item"); }
};

TEST_F(ClockTest, BackFromTheSolvedLockTheLidOpensOneSecondLaterOnTheScrewdriver) {
    complete(Type::CLOCK_INPUT);
    Clock* clock = open<Clock>();
    EXPECT_TRUE(isComplete(Type::CLOCK));
    EXPECT_FALSE(part(clock, "input")->isVisible());
    EXPECT_TRUE(lid(clock)->isVisible());
    frames(kRevealFrames - 1);
    EXPECT_EQ(lid(clock)->getOpacity(), 0);
    EXPECT_FALSE(screwdriver(clock)->isVisible());

    frames(1);
    EXPECT_EQ(lid(clock)->getOpacity(), 255);
    EXPECT_TRUE(screwdriver(clock)->isVisible());
    EXPECT_FALSE(part(clock, "bonus")->isVisible());
    EXPECT_EQ(played("door_open_light.mp3"), std::vector<int>{70});
}

TEST_F(ClockTest, BeforeTheLockIsSolvedTheFaceOpensTheClockInputAndTheLidIsHidden) {
    Clock* clock = openReady<Clock>();
    EXPECT_FALSE(lid(clock)->isVisible());
    tapAt(kFace);
    frames(2);
    ASSERT_NE(dynamic_cast<ClockInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), clock);
}

TEST_F(ClockTest, TappingTheLidOpensAndClosesItOverTheScrewdriverUntilTaken) {
    Clock* clock = openUnlocked();
    EXPECT_EQ(lid(clock)->getOpacity(), 0);
    EXPECT_FALSE(screwdriver(clock)->isVisible());

    tapAt(kLid);
    frames(kLidFrames);
    EXPECT_EQ(lid(clock)->getOpacity(), 255);
    EXPECT_TRUE(screwdriver(clock)->isVisible());
    tapAt(kLid);
    frames(kLidFrames);
    EXPECT_EQ(lid(clock)->getOpacity(), 0);
    EXPECT_FALSE(screwdriver(clock)->isVisible());
    EXPECT_EQ(played("door_open_light.mp3"), std::vector<int>{70});
    EXPECT_EQ(played("door_close_light.m4a"), std::vector<int>{100});

    tapAt(kLid);
    frames(kLidFrames);
    tapAt(kScrewdriver);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::DRIVER));
    clock->close();  // the item close-up that the pick-up opened takes the taps now
    clock->open();
    EXPECT_EQ(lid(clock)->getOpacity(), 255);
    EXPECT_FALSE(screwdriver(clock)->isVisible());
}

TEST_F(ClockTest, AfterTheFirstClearTheOpenLidShowsTheCatUntilFound) {
    complete(Type::GAME_CLEAR);
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "cat found" : "cat not found");
        if (found) obtain(ItemManager::BONUS_CLOCK);
        Clock* clock = openUnlocked();
        EXPECT_FALSE(part(clock, "bonus")->isVisible());
        tapAt(kLid);
        frames(kLidFrames);
        EXPECT_EQ(part(clock, "bonus")->isVisible(), !found);
        tapAt(kLid);
        frames(kLidFrames);
        EXPECT_FALSE(part(clock, "bonus")->isVisible());
        closeTop();
    }
}

// A clock close-up and the tag of its first needle.
struct Face {
    const char* name;
    bool cupboard;
    int firstTag;
};

class ClockNeedlesTest : public ClockTest, public ::testing::WithParamInterface<Face> {
protected:
    std::vector<float> needles() {
        ObjectLayer* view =
            GetParam().cupboard ? static_cast<ObjectLayer*>(openReady<FusumaClock>()) : openReady<Clock>();
        std::vector<float> rotations;
        for (int i = 0; i < 3; ++i)
            rotations.push_back(front(view)->getChildByTag(GetParam().firstTag + i)->getRotation());
        closeTop();
        return rotations;
    }
};

TEST_P(ClockNeedlesTest, ShowTheEntryUntilTheLockIsSolvedThenTheAnswer) {
    ClockInput::currentAngles = {30, 90, 330};
    EXPECT_EQ(needles(), ClockInput::currentAngles);
    complete(Type::CLOCK_INPUT);
    EXPECT_EQ(needles(), ClockInput::CORRECT_ANGLES);
}

INSTANTIATE_TEST_SUITE_P(Views, ClockNeedlesTest,
                         ::testing::Values(Face{"Clock", false, 1}, Face{"FusumaClock", true, 11}),
                         [](const ::testing::TestParamInfo<Face>& test) { return test.param.name; });

using FusumaClockTest = ClockTest;

TEST_F(FusumaClockTest, EachTapSlidesAPanelAndTheCupboardReopensAsLeft) {
    struct Step {
        ember::Vec2 tap;
        int bits;
    };
    const Step steps[] = {
        {kPanels, 2},          // panel 2 lies on top and opens to the right
        {kPanels, 3},          // then panel 1 opens to the left
        {kFirstPanelOpen, 2},  // and closes again
    };
    FusumaClock* cupboard = openReady<FusumaClock>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bits);
        tapAt(step.tap);
        frames(kPanelFrames);
        EXPECT_EQ(bits(Group::CLOCK), step.bits);
    }
    EXPECT_FLOAT_EQ(front(cupboard)->getChildByTag(SlidingPanels::CLOSED)->getPositionX(), 220);
    EXPECT_FLOAT_EQ(front(cupboard)->getChildByTag(SlidingPanels::OPEN)->getPositionX(), 620);
    EXPECT_EQ(played("drawer-open1.m4a"), (std::vector<int>{20, 20, 20}));

    closeTop();
    store(Group::CLOCK, 3);
    cupboard = openReady<FusumaClock>();
    const auto& children = front(cupboard)->getChildren();
    EXPECT_FLOAT_EQ(children.at(0)->getPositionX(), 20);
    EXPECT_FLOAT_EQ(children.at(1)->getPositionX(), 620);
    EXPECT_EQ(children.at(0)->getTag(), SlidingPanels::OPEN);
}

TEST_F(FusumaClockTest, TheClockOpensTheClockCloseUp) {
    FusumaClock* cupboard = openReady<FusumaClock>();
    tapAt(kClock);
    frames(2);
    ASSERT_NE(dynamic_cast<Clock*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), cupboard);
}

TEST_F(ClockTest, AFileWithoutItsLidLogsItAndStillDrawsTheNeedlesItHas) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedrightwall");
    complete(Type::CLOCK_INPUT);
    Clock* clock = openReady<Clock>();
    EXPECT_TRUE(logs.contains("\"open\""));
    EXPECT_TRUE(logs.contains("tag 2"));
    EXPECT_FLOAT_EQ(front(clock)->getChildByTag(1)->getRotation(), ClockInput::CORRECT_ANGLES.at(0));
    frames(kRevealFrames * 2);
    EXPECT_FALSE(isComplete(Type::CLOCK));  // no lid to reveal
    EXPECT_TRUE(played("door_open_light.mp3").empty());
}

TEST_F(FusumaClockTest, AMissingPanelIsLoggedAndTheOtherStillSlides) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedrightwall");
    openReady<FusumaClock>();
    EXPECT_TRUE(logs.contains("tag 2"));
    EXPECT_TRUE(logs.contains("tag 12"));
    tapAt(kPanels);
    frames(kPanelFrames);
    EXPECT_EQ(bits(Group::CLOCK), 1);
}

}  // namespace
