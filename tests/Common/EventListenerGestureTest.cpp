/*
 * Drives EventListenerGesture with simulated touches and checks which gesture it reports, where
 * and in which frame. The fixture puts one listener on a node of a running scene and ties its
 * clock to the stage, so advancing frames is the only way time passes. Callbacks append short
 * texts to one list, and most tests compare that list as a whole, which catches extra reports as
 * well as missing ones. Other tests look at the scheduler, because the hold timer must run only
 * while a touch is undecided and must not outlive its listener.
 */
#include "Common/EventListenerGesture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ember/Node.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Scheduler.h"
#include "ember/Stage.h"
#include "ember/Touch.h"

namespace {

using sumiro::test::LogLines;
using Direction = EventListenerGesture::SwipeDirection;
constexpr ember::Vec2 kStart{200, 300};

std::string describe(ember::Vec2 v) {
    // The casts cut toward zero, so 10.9 is written as 10 and -0.5 as 0.
    return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) + ")";
}

std::string describe(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return "swipe up";
        case Direction::DOWN:
            return "swipe down";
        case Direction::LEFT:
            return "swipe left";
        case Direction::RIGHT:
            return "swipe right";
        case Direction::NONE:
            // Leaves the switch for the text below, so a reported NONE would show up in the events
            // instead of passing unseen.
            break;
    }
    return "swipe none";
}

// A listener on a node of the running scene that writes down what it reports, with the frame.
// Its clock is the stage's, in whole milliseconds, so a hold is counted in frames.
class EventListenerGestureTest : public sumiro::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The clock is static and outlives a single listener, so TearDown has to take it away
        // again.
        EventListenerGesture::setClock([] {
            const double seconds = ember::Stage::getInstance()->getTime();
            return std::chrono::system_clock::time_point(
                std::chrono::milliseconds(std::llround(seconds * 1000)));
        });
        auto* scene = ember::Scene::create();
        node = ember::Node::create();
        scene->addChild(node);
        stage()->runWithScene(scene);
        listener = EventListenerGesture::create();
        record(listener.get());
        stage()->getDispatcher()->addListener(listener.get(), node);
    }
    void TearDown() override {
        EventListenerGesture::setClock({});
        // Dropped while the stage is still up, before the base fixture takes it down.
        listener.reset();
        GameFixture::TearDown();
    }

    static ember::Stage* stage() { return ember::Stage::getInstance(); }
    // The callbacks hold this fixture, so a clone that shares them writes into the same list.
    void record(EventListenerGesture* gesture) {
        gesture->onTap = [this](ember::Vec2 v) { events.push_back("tap " + describe(v)); };
        gesture->onLongTapBegan = [this](ember::Vec2 v) {
            events.push_back("long tap at " + describe(v));
            // Counted from the last begin(), which therefore has to be used to start the touch.
            longTapFrame = static_cast<int>(stage()->getFrameCount() - beganAt);
        };
        gesture->onLongTapEnded = [this](ember::Vec2 v) { events.push_back("long tap end " + describe(v)); };
        gesture->onSwipe = [this](Direction d) { events.push_back(describe(d)); };
    }
    void begin(ember::Vec2 at = kStart) {
        beganAt = stage()->getFrameCount();
        stage()->touchBegan(at);
    }
    bool timerRuns() const {
        return stage()->getScheduler()->isScheduled(EventListenerGesture::TIMER_KEY, listener.get());
    }

    ember::Node* node = nullptr;
    ember::RefPtr<EventListenerGesture> listener;
    std::vector<std::string> events;
    uint64_t beganAt = 0;
    int longTapFrame = -1;
};

TEST_F(EventListenerGestureTest, EachTouchIsATapALongTapOrOneSwipe) {
    struct Case {
        const char* name;
        int framesBefore;                // held still before the moves
        std::vector<ember::Vec2> moves;  // from the start
        int framesAfter;                 // held after the moves, then released where it is
        std::vector<std::string> events;
    };
    // Hold times follow from timer steps at frames 3, 6 and 9: at frame 6 exactly 0.1 s has
    // passed, which is not yet past the threshold, so the long tap comes at 9. Movement is
    // compared in whole points and must exceed 10. With equal whole parts the horizontal wins:
    // (11.7, 11.2) counts as (11, 11) and is a swipe right.
    const Case cases[] = {
        {"released at once", 0, {}, 0, {"tap (0,0)"}},
        {"released before 0.1 s", 5, {}, 0, {"tap (0,0)"}},
        {"released after 0.1 s but before the next step", 8, {}, 0, {"tap (0,0)"}},
        {"held to the first step after 0.1 s", 9, {}, 0, {"long tap at (200,300)", "long tap end (0,0)"}},
        {"moved exactly the threshold", 0, {{10, 0}, {0, -10}, {-10, 10}}, 0, {"tap (0,0)"}},
        {"10.9 points are 10 whole points", 0, {{10.9f, 0}}, 0, {"tap (0,0)"}},
        {"11 points right", 0, {{11, 0}}, 0, {"swipe right"}},
        {"11 points left", 0, {{-11, 0}}, 0, {"swipe left"}},
        {"11 points up", 0, {{0, 11}}, 0, {"swipe up"}},
        {"11 points down", 0, {{3, -11}}, 0, {"swipe down"}},
        {"a diagonal with equal whole parts is horizontal", 0, {{11.7f, 11.2f}}, 0, {"swipe right"}},
        {"the same to the left and up", 0, {{-12.2f, 12.9f}}, 0, {"swipe left"}},
        {"a second swipe in the same touch", 0, {{0, -20}, {40, -20}, {-40, 60}}, 0, {"swipe down"}},
        {"a swipe held long", 0, {{0, 30}}, 20, {"swipe up"}},
        {"a long tap that moves afterwards",
         9,
         {{50, 0}},
         0,
         {"long tap at (200,300)", "long tap end (0,0)"}},
    };
    for (const Case& c : cases) {
        events.clear();
        begin();
        frames(c.framesBefore);
        for (const ember::Vec2 move : c.moves)
            stage()->touchMoved(kStart + move);
        frames(c.framesAfter);
        // Releases at the last position moved to, so the end adds no movement and taps report
        // (0,0) even after a move.
        stage()->touchEnded(kStart + (c.moves.empty() ? ember::Vec2() : c.moves.back()));
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(timerRuns()) << c.name;
    }
}

TEST_F(EventListenerGestureTest, TheLongTapComesAtTheFirstTimerStepPastTheThreshold) {
    struct Case {
        float threshold;
        int frame;  // steps come every 3 frames (0.05 s)
    };
    // The first multiple of 3 frames whose time exceeds the threshold: for 0.05 s the step at
    // frame 3 is only equal, so it takes 6, while 0.12 s is passed by the 0.15 s of frame 9.
    const Case cases[] = {{0.1f, 9}, {0.04f, 3}, {0.05f, 6}, {0.12f, 9}, {0.2f, 15}, {1.0f, 63}};
    for (const Case& c : cases) {
        listener->setLongTapThreshouldSeconds(c.threshold);
        longTapFrame = -1;
        begin();
        // Stops one frame short, so that a long tap that comes too early fails as well as a late
        // one.
        frames(c.frame - 1);
        EXPECT_EQ(longTapFrame, -1) << c.threshold;
        frames(1);
        EXPECT_EQ(longTapFrame, c.frame) << c.threshold;
        stage()->touchEnded(kStart);
    }
}

TEST_F(EventListenerGestureTest, TheEndsReportTheLastMovementAndTheLongTapWhereTheTouchIs) {
    begin(ember::Vec2(100, 100));
    stage()->touchMoved(ember::Vec2(104, 103));
    stage()->touchEnded(ember::Vec2(107, 105));
    begin(ember::Vec2(100, 100));
    stage()->touchMoved(ember::Vec2(105, 100));
    frames(9);
    stage()->touchEnded(ember::Vec2(106, 102));
    // The ends give the step from the previous position, not from the start: (107,105) less
    // (104,103) is (3,2), and (106,102) less (105,100) is (1,2). The long tap gives the place
    // itself, after a move of 5 points that was too short to be a swipe.
    EXPECT_EQ(events, (std::vector<std::string>{"tap (3,2)", "long tap at (105,100)", "long tap end (1,2)"}));
}

TEST_F(EventListenerGestureTest, ASecondTouchIsRefusedWhileOneIsFollowed) {
    ember::RefPtr<ember::Touch> first(new ember::Touch());
    // Gives up the reference from new, leaving the RefPtr as the owner.
    first->release();
    ember::RefPtr<ember::Touch> second(new ember::Touch());
    second->release();
    first->begin(kStart);
    second->begin(ember::Vec2(400, 400));
    // Calls the listener directly, since two touches at once are needed here. The refused one must
    // not disturb the first, and once that has ended the second is accepted.
    EXPECT_TRUE(listener->onTouchBegan(first.get()));
    EXPECT_FALSE(listener->onTouchBegan(second.get()));
    listener->onTouchEnded(first.get());
    EXPECT_TRUE(listener->onTouchBegan(second.get()));
    listener->onTouchCancelled(second.get());
    EXPECT_EQ(events, std::vector<std::string>{"tap (0,0)"});
}

TEST_F(EventListenerGestureTest, TheTimerRunsOnlyWhileATouchIsFollowedAndUndecided) {
    begin();
    EXPECT_TRUE(timerRuns());
    frames(5);
    stage()->touchCancelled();
    EXPECT_FALSE(timerRuns());
    frames(20);
    EXPECT_TRUE(events.empty());  // a cancelled touch reports nothing, not even a long tap later

    begin();
    stage()->touchMoved(kStart + ember::Vec2(0, 40));
    // The swipe is already reported, but the timer is not stopped by the move itself; it ends at
    // its own next step.
    EXPECT_TRUE(timerRuns());
    frames(3);  // the next step sees the swipe
    EXPECT_FALSE(timerRuns());
    stage()->touchEnded(kStart);
    EXPECT_EQ(events, std::vector<std::string>{"swipe up"});
}

TEST_F(EventListenerGestureTest, ADestroyedListenerLeavesNoTimerBehind) {
    begin();
    stage()->getDispatcher()->dropTouch();
    stage()->getDispatcher()->removeListener(listener.get());
    // Kept only as the key for the scheduler lookup below; nothing is read through it.
    const void* gone = listener.get();
    listener.reset();
    frames(1);
    EXPECT_FALSE(
        stage()->getScheduler()->isScheduled(EventListenerGesture::TIMER_KEY, const_cast<void*>(gone)));
    frames(20);  // a timer left behind would call into the freed listener
}

TEST_F(EventListenerGestureTest, ThresholdsTakeOnlyValuesAboveZero) {
    struct Case {
        float value;
        bool taken;
    };
    // A value that is not a number compares false with zero both ways, so it must be refused by a
    // test for "above zero", not let through by one for "zero or less". The accepted 25 comes last
    // and stays in force for the touch at the end.
    const Case cases[] = {{0.3f, true}, {0, false}, {-1, false}, {std::nanf(""), false}, {25, true}};
    for (const Case& c : cases) {
        // Read anew for each case: a refused value must leave what the case before it set, 0.3
        // here, and not fall back to a default.
        const float seconds = listener->getLongTapThreshouldSeconds();
        const float distance = listener->getSwipeThreshouldDistance();
        LogLines logs;
        listener->setLongTapThreshouldSeconds(c.value);
        listener->setSwipeThreshouldDistance(c.value);
        if (c.taken) {
            EXPECT_EQ(listener->getLongTapThreshouldSeconds(), c.value);
            EXPECT_EQ(listener->getSwipeThreshouldDistance(), c.value);
            EXPECT_TRUE(logs.lines().empty());
            continue;
        }
        EXPECT_EQ(listener->getLongTapThreshouldSeconds(), seconds) << c.value;
        EXPECT_EQ(listener->getSwipeThreshouldDistance(), distance) << c.value;
        EXPECT_EQ(logs.lines(),
                  (std::vector<std::string>{
                      "setLongTapThreshouldSeconds : EventListenerGesture::LongTapThreshouldTime "
                      "can set over 0.0f!",
                      "setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance "
                      "can set over 0.0f!"}))
            << c.value;
    }
    events.clear();
    begin();
    stage()->touchMoved(kStart + ember::Vec2(24, 0));  // within the 25-point threshold
    stage()->touchEnded(kStart);
    // The release goes back to the start, a step of -24 from the last position, and 24 is not past
    // 25, so it is still a tap.
    EXPECT_EQ(events, std::vector<std::string>{"tap (-24,0)"});
}

TEST_F(EventListenerGestureTest, WithoutATouchBeganCallbackItIsInvalid) {
    expectAssert("Invalid EventListenerGesture!");
    LogLines logs;
    // A complete listener must pass without a log line, so that the lines checked below come from
    // the broken one alone.
    EXPECT_TRUE(listener->checkAvailable());
    EXPECT_TRUE(logs.lines().empty());
    auto* broken = EventListenerGesture::create();
    // onTouchBegan is a callback member that can be emptied, which is the state checkAvailable has
    // to notice.
    broken->onTouchBegan = nullptr;
    EXPECT_FALSE(broken->checkAvailable());
    ASSERT_GE(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0], "Assert failed: Invalid EventListenerGesture!");
    EXPECT_NE(logs.lines()[1].find("EventListenerGesture.cpp function:checkAvailable line:"),
              std::string::npos);
}

TEST_F(EventListenerGestureTest, AClonedListenerSharesTheCallbacksButFollowsItsOwnTouch) {
    listener->setLongTapThreshouldSeconds(0.5f);
    listener->setSwipeThreshouldDistance(30);
    // The copy is made in the middle of this touch. Had it taken over the touch as well, it would
    // refuse its own first touch below.
    begin();  // the original follows a touch
    ember::RefPtr<EventListenerGesture> copy(listener->clone());
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(copy->getLongTapThreshouldSeconds(), 0.5f);
    EXPECT_EQ(copy->getSwipeThreshouldDistance(), 30);
    stage()->touchCancelled();

    // Takes the first listener out, so that only the copy can add to the shared events.
    stage()->getDispatcher()->removeListener(listener.get());
    stage()->getDispatcher()->addListener(copy.get(), node);
    begin();
    frames(27);  // 0.45 s: still a tap for the copy's threshold
    // 29 points is within the copied 30, and the release at the same place makes it a tap of
    // (0,0). The next touch moves 31 and is a swipe.
    stage()->touchMoved(kStart + ember::Vec2(-29, 0));
    stage()->touchEnded(kStart + ember::Vec2(-29, 0));
    begin();
    stage()->touchMoved(kStart + ember::Vec2(-31, 0));
    stage()->touchEnded(kStart);
    EXPECT_EQ(events, (std::vector<std::string>{"tap (0,0)", "swipe left"}));
    stage()->getDispatcher()->removeListener(copy.get());
}

}  // namespace
