/*
 * Checks which parts of this close-up show in each game state and which close-up each of them
 * opens. The state is set through items and conditions before a view is opened, since the view
 * draws itself from them on opening. A part that is not shown must also lead nowhere when tapped.
 */
#include "Objects/Grandmother.h"

#include <gtest/gtest.h>

#include <functional>

#include "GameSceneFixture.h"
#include "Objects/Car.h"
#include "Objects/Entrance.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts (the close-up stands at the world origin).
const ember::Vec2 kIncense(120, 160);
const ember::Vec2 kCar(400, 320);
const ember::Vec2 kBonus(560, 120);

class GrandmotherTest : public GameSceneFixture {};

TEST_F(GrandmotherTest, TheGameStateDrawsTheWindowTheCarAndTheCatsHidingPlace) {
    // The expected flags describe the state after all steps so far. The window goes only when the
    // altar is lit, not when the match is used, and the hiding place shows from the first clear
    // until its cat is found.
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool window;
        bool car;
        bool bonus;
    };
    // Each step keeps the ones before it.
    const Step steps[] = {
        {"a new game", [] {}, true, false, false},
        {"the match used, the altar not yet lit", [] { use(ItemManager::MATCH); }, true, false, false},
        {"the altar lit", [] { complete(Type::ALTAR_VIEW); }, false, false, false},
        {"the alarm raised", [] { complete(Type::FIRE_HYDRANT_ALARM); }, false, true, false},
        {"the first clear", [] { complete(Type::GAME_CLEAR); }, false, true, true},
        {"the car's cat found", [] { obtain(ItemManager::BONUS_CAR); }, false, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply();
        // A fresh view for each step makes the flags depend on the saved state alone.
        Grandmother* view = openReady<Grandmother>();
        EXPECT_EQ(part(view, "open")->isVisible(), step.window);
        EXPECT_EQ(part(view, "car")->isVisible(), step.car);
        EXPECT_EQ(part(view, "bonus")->isVisible(), step.bonus);
        closeTop();
    }
}

TEST_F(GrandmotherTest, BeforeTheAlarmAndTheFirstClearNoTapLeadsOutside) {
    Grandmother* view = openReady<Grandmother>();
    for (ember::Vec2 point : {kCar, kBonus}) {
        tapAt(point);
        frames(2);
        EXPECT_EQ(top(), view);
    }
}

TEST_F(GrandmotherTest, TheCarLeadsToTheEntranceAndTheCatsHidingPlaceToTheCar) {
    struct Case {
        const char* what;
        ember::Vec2 point;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"the car", kCar, [this] { return topAs<Entrance>() != nullptr; }},
        {"the cat's hiding place", kBonus, [this] { return topAs<Car>() != nullptr; }},
        {"the incense", kIncense, [this] { return topShowsPicture("senkou_ex.jpg"); }},
    };
    // The car needs the alarm and the hiding place needs the first clear, so both are completed to
    // have all the tap targets present in one view.
    complete(Type::FIRE_HYDRANT_ALARM);
    complete(Type::GAME_CLEAR);
    Grandmother* view = openReady<Grandmother>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapAt(c.point);
        frames(2);
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(top()->getParent(), view);
        closeTop();
    }
}

}  // namespace
