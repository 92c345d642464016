#include "Objects/CalenderView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "GameSceneFixture.h"
#include "Objects/Calender.h"
#include "Objects/Cylinder.h"
#include "Objects/FurinInput.h"
#include "Objects/HyottokoInput.h"
#include "Objects/SlidingPanels.h"
#include "Screens/FrameLayer.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;
using Group = ProgressManager::FusumaType;

// The stand-in pack: both panels stand shut at x 317, the first over 317-585 (opens left), the
// second over 49-317 (opens right); each hides the cassette on its side of the middle.
const ember::Vec2 kLeftHalf(183, 93);
const ember::Vec2 kRightHalf(451, 93);
const ember::Vec2 kCalender(300, 580);
const ember::Vec2 kCylinder(560, 330);
const ember::Vec2 kFurinLock(120, 330);
const ember::Vec2 kHyottokoLock(320, 330);

constexpr int kRevealFrames = 60;  // 1 s
constexpr int kSlideFrames = 19;   // 0.3 s and the frame its block ends in

class CalenderViewTest : public GameSceneFixture {
protected:
    // The panels in tag order: the children of "front" holding a panel state.
    static std::vector<ember::Widget*> panels(const CalenderView* view) {
        std::vector<ember::Widget*> found;
        for (ember::Node* child : front(view)->getChildren()) {
            if (std::abs(child->getTag()) == SlidingPanels::OPEN)
                found.push_back(dynamic_cast<ember::Widget*>(child));
        }
        return found;
    }
    static int openBits() { return bits(Group::CALENDER); }
    static void storeBits(int bits) { store(Group::CALENDER, bits); }
    // Both locks solved and their rewards played.
    static void unlockBoth() {
        for (Type condition :
             {Type::FURIN_INPUT, Type::HYOTTOKO_INPUT, Type::CALENDER_FURIN, Type::CALENDER_HYOTTOKO})
            complete(condition);
    }
    // The second lock and the two cassettes: whether each takes touches.
    static std::vector<bool> reachable(const CalenderView* view) {
        return {part(view, "input2")->isTouchEnabled(), part(view, "game1")->isTouchEnabled(),
                part(view, "game2")->isTouchEnabled()};
    }
    static int hiddenVideoPanels() {
        int count = 0;
        for (const auto& call : StandInActivity::getInstance().getCalls())
            count += call.method == "hidePanelView1";
        return count;
    }
    // Another close-up over the view and back, so that the view redraws as after a lock.
    void redraw(CalenderView* view) {
        view->addChild(Calender::create());
        frames(2);
        closeTop();
    }
};

TEST_F(CalenderViewTest, ALockedPanelRattlesWhilePressedAndReturnsHoweverReleased) {
    struct Case {
        const char* name;
        ember::Vec2 point;
        size_t panel;
        float pressedX;
        bool cancelled;
    };
    const Case cases[] = {
        {"first panel, released", kRightHalf, 0, 307, false},
        {"second panel, released", kLeftHalf, 1, 327, false},
        {"first panel, cancelled", kRightHalf, 0, 307, true},
        {"second panel, cancelled", kLeftHalf, 1, 327, true},
    };
    CalenderView* view = openReady<CalenderView>();
    auto* stage = ember::Stage::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ember::Widget* panel = panels(view).at(c.panel);
        stage->touchBegan(c.point);
        frames(1);
        EXPECT_FLOAT_EQ(panel->getPositionX(), c.pressedX);
        if (c.cancelled) {
            stage->touchCancelled();
        } else {
            stage->touchEnded(c.point);
        }
        frames(kSlideFrames);
        EXPECT_FLOAT_EQ(panel->getPositionX(), 317);
        EXPECT_EQ(panel->getTag(), SlidingPanels::CLOSED);
    }
    EXPECT_EQ(openBits(), 0);
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

TEST_F(CalenderViewTest, BackFromTheWindChimeLockTheSecondPanelSlidesOpenOverTheFirstCassette) {
    CalenderView* view = openReady<CalenderView>();
    tapAt(kFurinLock);
    ASSERT_NE(dynamic_cast<FurinInput*>(top()), nullptr);
    complete(Type::FURIN_INPUT);
    closeTop();
    EXPECT_TRUE(isComplete(Type::CALENDER_FURIN));
    EXPECT_FALSE(part(view, "input1")->isVisible());
    frames(kRevealFrames - 4);
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
    frames(4 + kSlideFrames);
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{50});
    EXPECT_EQ(panels(view).at(0)->getPosition(), ember::Vec2(317, 93));
    EXPECT_EQ(panels(view).at(1)->getPosition(), ember::Vec2(585, 90));
    EXPECT_EQ(panels(view).at(1)->getTag(), SlidingPanels::OPEN);
    EXPECT_EQ(openBits(), 2);  // the value 802
    EXPECT_EQ(reachable(view), (std::vector<bool>{false, true, false}));

    tapAt(kLeftHalf);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::CASSETE_1));
    redraw(view);
    frames(kRevealFrames + kSlideFrames);
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{50});  // once only
}

TEST_F(CalenderViewTest, TheMaskLockOpensTheFirstPanelAndShutsTheSecondWhateverTheirState) {
    for (int bits = 0; bits <= 3; ++bits) {
        SCOPED_TRACE(bits);
        resetProgress();
        complete(Type::FURIN_INPUT);
        complete(Type::CALENDER_FURIN);
        storeBits(bits);
        CalenderView* view = openReady<CalenderView>();
        complete(Type::HYOTTOKO_INPUT);
        redraw(view);
        frames(kRevealFrames + kSlideFrames);
        EXPECT_EQ(panels(view).at(0)->getPosition(), ember::Vec2(49, 93));
        EXPECT_EQ(panels(view).at(1)->getPosition(), ember::Vec2(317, 90));
        EXPECT_EQ(panels(view).at(0)->getTag(), SlidingPanels::OPEN);
        EXPECT_EQ(panels(view).at(1)->getTag(), SlidingPanels::CLOSED);
        EXPECT_EQ(openBits(), 1);
        EXPECT_EQ(reachable(view), (std::vector<bool>{false, false, true}));
        closeTop();
    }
}

TEST_F(CalenderViewTest, UnlockedPanelsSlideOnTapAndOnlyTheCassetteOfTheOnePanelOpenCanBeTaken) {
    struct Step {
        ember::Vec2 tap;
        int bits;
        std::vector<bool> reachable;  // second lock, first cassette, second cassette
    };
    // The second panel is drawn above the first, so it takes the taps where both lie.
    const Step steps[] = {
        {kRightHalf, 1, {false, false, true}},  // the first opens to the left
        {kLeftHalf, 3, {false, false, false}},  // the second opens over the first's place
        {kLeftHalf, 2, {false, true, false}},   // only the first lies there now: it shuts
        {kRightHalf, 0, {true, false, false}},  // the second shuts
    };
    unlockBoth();
    CalenderView* view = openReady<CalenderView>();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.bits);
        tapAt(step.tap);
        frames(kSlideFrames);
        EXPECT_EQ(openBits(), step.bits);
        EXPECT_EQ(reachable(view), step.reachable);
    }
    EXPECT_EQ(played("drawer-open1.m4a"), (std::vector<int>(4, 20)));
}

TEST_F(CalenderViewTest, ATakenCassetteIsNotPickedUpAgainWhenItsPanelOpensOnceMore) {
    unlockBoth();
    storeBits(2);
    CalenderView* view = openReady<CalenderView>();
    tapAt(kLeftHalf);
    frames(kPickUpFrames);
    ASSERT_TRUE(hasGot(ItemManager::CASSETE_1));
    tapAt(kRightHalf);  // the second panel shuts ...
    frames(kSlideFrames);
    tapAt(kLeftHalf);  // ... and opens again
    frames(kSlideFrames);
    ASSERT_EQ(openBits(), 2);
    EXPECT_FALSE(part(view, "game1")->isTouchEnabled());

    // With a full bar a second pick-up of the faded cassette would show the full-bar popup.
    for (ItemManager::ItemType item : {ItemManager::BATTERY_1, ItemManager::BATTERY_2, ItemManager::MISER,
                                       ItemManager::KOKESHI, ItemManager::NET})
        game->getItemListLayer()->addItem(item, false);
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);
    tapAt(kLeftHalf);
    frames(kPickUpFrames);
    for (ember::Node* child : game->getChildren())
        EXPECT_EQ(dynamic_cast<FrameLayer*>(child), nullptr);
}

TEST_F(CalenderViewTest, ThePanelsReopenAsTheyWereLeft) {
    struct Case {
        int bits;
        float firstX, secondX;
        std::vector<bool> reachable;
    };
    const Case cases[] = {
        {0, 317, 317, {true, false, false}},
        {1, 49, 317, {false, false, true}},
        {2, 317, 585, {false, true, false}},
        {3, 49, 585, {false, false, false}},
    };
    unlockBoth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        storeBits(c.bits);
        CalenderView* view = openReady<CalenderView>();
        EXPECT_FLOAT_EQ(panels(view).at(0)->getPositionX(), c.firstX);
        EXPECT_FLOAT_EQ(panels(view).at(1)->getPositionX(), c.secondX);
        EXPECT_EQ(reachable(view), c.reachable);
        closeTop();
    }
}

TEST_F(CalenderViewTest, TheTapsOpenTheirCloseUpsAndAllButTheCalendarHideTheVideoPanelFirst) {
    struct Case {
        const char* name;
        ember::Vec2 tap;
        bool (*opened)(const ObjectLayer*);
        int hidden;
    };
    const Case cases[] = {
        {"calendar", kCalender,
         [](const ObjectLayer* l) { return dynamic_cast<const Calender*>(l) != nullptr; }, 0},
        {"cylinder", kCylinder,
         [](const ObjectLayer* l) { return dynamic_cast<const Cylinder*>(l) != nullptr; }, 1},
        {"chime lock", kFurinLock,
         [](const ObjectLayer* l) { return dynamic_cast<const FurinInput*>(l) != nullptr; }, 1},
        {"mask lock", kHyottokoLock,
         [](const ObjectLayer* l) { return dynamic_cast<const HyottokoInput*>(l) != nullptr; }, 1},
    };
    CalenderView* view = openReady<CalenderView>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInActivity::getInstance().clearCalls();
        tapAt(c.tap);
        EXPECT_EQ(hiddenVideoPanels(), c.hidden);
        frames(2);
        EXPECT_TRUE(c.opened(top()));
        EXPECT_EQ(top()->getParent(), view);
        closeTop();
    }
}

TEST_F(CalenderViewTest, TheCylinderShowsItsIncenseBoxOnceBrokenAndItsShardsOnceTheBoxIsTaken) {
    struct Case {
        const char* name;
        bool broken;
        bool taken;
        bool item;
        bool shards;
    };
    const Case cases[] = {
        {"whole", false, false, false, false},
        {"broken", true, false, true, false},
        {"box taken", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.broken) complete(Type::CYLINDER);
        if (c.taken) obtain(ItemManager::INSENCE_STICKER_2);
        CalenderView* view = openReady<CalenderView>();
        EXPECT_EQ(part(view, "item")->isVisible(), c.item);
        EXPECT_EQ(part(view, "break")->isVisible(), c.shards);
        closeTop();
    }
}

TEST_F(CalenderViewTest, AFileWithoutPanelsIsLoggedAndItsOtherPartsStillWork) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedleftwall");
    complete(Type::FURIN_INPUT);
    CalenderView* view = openReady<CalenderView>();
    EXPECT_TRUE(logs.contains("no part with tag 1 under"));
    EXPECT_TRUE(logs.contains("no part with tag 2 under"));
    EXPECT_FALSE(part(view, "input1")->isVisible());  // solved: it cannot be reopened
    frames(kRevealFrames + kSlideFrames);
    EXPECT_EQ(openBits(), 0);
    tapAt(kCalender);
    frames(2);
    EXPECT_NE(dynamic_cast<Calender*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
}

}  // namespace
