/*
 * Plays the door from its guarding dog, through the lock and the reveal, to the escape that ends
 * in the clear scene. DOOR_INPUT records the solved lock and DOOR the played reveal; which of them
 * is set when the close-up opens decides whether the door slides by itself or waits for a tap.
 * Once it has slid away, the doorway behind takes the taps and starts the escape, unless the game
 * has been cleared before. Timed checks stop just short of an event and again just past it.
 */
#include "Objects/Door.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "GameSceneFixture.h"
#include "Manager/SceneManager.h"
#include "Objects/DoorInput.h"
#include "Screens/ClearScene.h"
#include "ember/Audio.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts (the close-up stands at the world origin).
const ember::Vec2 kDoor(320, 500);
const ember::Vec2 kDoorway(320, 500);  // the same place once the door has slid away
const ember::Vec2 kDog(150, 150);
const ember::Vec2 kLock(520, 380);

constexpr int kRevealFrames = 60;  // 1 s
constexpr int kSlideFrames = 18;   // 0.3 s
constexpr float kOpenX = 320 + 270;

class DoorTest : public GameSceneFixture {
protected:
    // A door reopened after its reveal: closed, and a tap slides it open.
    Door* openTheSolvedDoor() {
        // Both flags are needed: with DOOR missing, the door would slide open by itself one second
        // after opening.
        complete(Type::DOOR_INPUT);
        complete(Type::DOOR);
        Door* door = openReady<Door>();
        tapAt(kDoor);
        // The slide takes 18 frames; the extra one lets its end be handled before the caller looks
        // at the doorway.
        frames(kSlideFrames + 1);
        return door;
    }
    // The escape's white layers on the game scene.
    std::vector<BaseLayer*> whiteLayers() const {
        std::vector<BaseLayer*> found;
        for (ember::Node* child : game->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child);
            if (layer && layer->getColor() == ember::Color3B::WHITE) found.push_back(layer);
        }
        return found;
    }
    static std::vector<std::string> activityCalls() {
        std::vector<std::string> methods;
        for (const auto& call : StandInActivity::getInstance().getCalls())
            methods.push_back(call.method);
        return methods;
    }
};

TEST_F(DoorTest, BackFromTheSolvedLockTheDoorSlidesOpenOneSecondLater) {
    complete(Type::DOOR_INPUT);
    Door* door = open<Door>();
    EXPECT_TRUE(isComplete(Type::DOOR));  // at once, so the reveal plays only once
    // Nothing may move for 59 frames; the 60th shows the doorway and starts the slide, which ends
    // 18 frames later at 320 + 270 = 590.
    frames(kRevealFrames - 1);
    EXPECT_FALSE(part(door, "open")->isVisible());
    EXPECT_TRUE(played("drawer-open1.m4a").empty());

    frames(1);
    EXPECT_TRUE(part(door, "open")->isVisible());
    EXPECT_TRUE(part(door, "open")->isTouchEnabled());
    EXPECT_FALSE(part(door, "bonus")->isVisible());  // no bonus cat before the first clear
    EXPECT_EQ(played("drawer-open1.m4a"), std::vector<int>{30});
    frames(kSlideFrames);
    EXPECT_FLOAT_EQ(part(door, "door")->getPositionX(), kOpenX);
    EXPECT_FALSE(part(door, "door")->isTouchEnabled());
}

TEST_F(DoorTest, ReopenedAfterTheRevealTheDoorIsClosedUntilTapped) {
    complete(Type::DOOR_INPUT);
    complete(Type::DOOR);
    Door* door = openReady<Door>();
    // Twice the delay of the reveal, long enough to show that it does not play again.
    frames(kRevealFrames * 2);
    EXPECT_FLOAT_EQ(part(door, "door")->getPositionX(), 320);
    EXPECT_FALSE(part(door, "open")->isVisible());

    tapAt(kDoor);
    frames(kSlideFrames + 1);
    EXPECT_FLOAT_EQ(part(door, "door")->getPositionX(), kOpenX);
    EXPECT_TRUE(part(door, "open")->isVisible());
    EXPECT_EQ(played("drawer-open1.m4a").size(), 1u);
}

// Who guards the door, by what the player has done.
struct Guard {
    const char* name;
    // What the player has done goes in here; the three fields below are what the door must then
    // show.
    bool matchUsed, altarLit, lockSolved;
    bool dog, lock, doorTakesTaps;
};

// Test names carry the case's name; printing the raw bytes would show its padding.
void PrintTo(const Guard& guard, std::ostream* out) {
    *out << guard.name;
}

// Joins the door helpers with a Guard for each run, so every case starts on a fixture of its own.
class DoorGuardTest : public DoorTest, public ::testing::WithParamInterface<Guard> {};

TEST_P(DoorGuardTest, TheDogSitsUntilTheAltarIsLitThenTheLockShows) {
    const Guard& c = GetParam();
    if (c.matchUsed) ItemManager::getInstance()->getItem(ItemManager::MATCH)->use();
    if (c.altarLit) complete(Type::ALTAR_VIEW);
    if (c.lockSolved) complete(Type::DOOR_INPUT);
    Door* door = openReady<Door>();
    EXPECT_EQ(part(door, "dog")->isVisible(), c.dog);
    EXPECT_EQ(part(door, "input")->isVisible(), c.lock);
    EXPECT_EQ(part(door, "door")->isTouchEnabled(), c.doorTakesTaps);
}

// The dog leaves only when the match is used and the altar is lit; either alone keeps it there.
// Then the lock shows, and solving it hides the lock and lets the door take taps. The last
// argument turns each guard's name into the test name, so names have to be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, DoorGuardTest,
                         ::testing::Values(Guard{"NothingDone", false, false, false, true, false, false},
                                           Guard{"MatchUsedOnly", true, false, false, true, false, false},
                                           Guard{"AltarLitWithoutTheMatch", false, true, false, true, false,
                                                 false},
                                           Guard{"AltarLit", true, true, false, false, true, false},
                                           Guard{"LockSolved", true, true, true, false, false, true}),
                         [](const ::testing::TestParamInfo<Guard>& test) { return test.param.name; });

TEST_F(DoorTest, TheLockOpensTheDoorInput) {
    ItemManager::getInstance()->getItem(ItemManager::MATCH)->use();
    complete(Type::ALTAR_VIEW);
    Door* door = openReady<Door>();
    tapAt(kLock);
    frames(2);
    ASSERT_NE(dynamic_cast<DoorInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), door);
}

TEST_F(DoorTest, TheDogBarksAtMostOnceASecond) {
    openReady<Door>();
    tapAt(kDog);
    frames(30);
    // Half a second after the first bark this tap is ignored; the third comes just over a second
    // after the first and barks again, which makes two.
    tapAt(kDog);  // resting
    frames(31);
    tapAt(kDog);
    EXPECT_EQ(played("dog_2.mp3"), (std::vector<int>{100, 100}));
}

TEST_F(DoorTest, AfterTheFirstClearTheDoorwayIsNoWayOutAndHidesTheCatUntilFound) {
    // The found cat stays found, so the pass without it has to run first.
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "cat found" : "cat not found");
        complete(Type::GAME_CLEAR);
        if (found) obtain(ItemManager::BONUS_DOOR);
        Door* door = openTheSolvedDoor();
        EXPECT_TRUE(part(door, "open")->isVisible());
        // The doorway is seen but takes no taps, so the escape cannot start a second time after a
        // clear.
        EXPECT_FALSE(part(door, "open")->isTouchEnabled());
        EXPECT_EQ(part(door, "bonus")->isVisible(), !found);
        closeTop();
    }
}

TEST_F(DoorTest, TheEscapeGrowsThePictureTurnsWhiteAndReachesTheClearScene) {
    Door* door = openTheSolvedDoor();
    ember::Widget* picture = front(door);
    // Forgets the calls made while opening, so that the list below holds only what the escape
    // sends.
    StandInActivity::getInstance().clearCalls();
    tapAt(kDoorway);
    EXPECT_EQ(activityCalls(), (std::vector<std::string>{"hideFooterBanner", "hideHeaderBanner"}));
    ASSERT_EQ(whiteLayers().size(), 1u);
    BaseLayer* white = whiteLayers().front();
    tapAt(kDoorway);  // blocked: the escape runs once (this tap runs the first frame)
    EXPECT_EQ(whiteLayers().size(), 1u);
    // The second tap ran frame 1, so this ends at frame 59, and the later steps at 150, 240, 299
    // and 300. At 150, or 2.5 s, the picture has grown by 2.5/5 to 1.5, and the white, 1.5 s into
    // its 4 s, stands near 96.
    frames(58);
    EXPECT_EQ(white->getOpacity(), 0);  // white from 1 s on

    frames(91);  // 2.5 s
    EXPECT_NEAR(picture->getScale(), 1.5f, 0.01f);
    EXPECT_NEAR(white->getOpacity(), 255 * 1.5 / 4, 2);
    frames(90);                                                    // 4 s
    EXPECT_TRUE(ember::Audio::getInstance()->getState().playing);  // the music fades over 5 s
    // Frame 299, the last before the change: the music has already stopped, but the game scene is
    // still the current one.
    frames(59);
    EXPECT_LT(picture->getScale(), 2.0f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_FALSE(ember::Audio::getInstance()->getState().playing);

    frames(1);  // 5 s
    EXPECT_FLOAT_EQ(picture->getScale(), 2.0f);
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CLEAR);
    EXPECT_TRUE(ember::Stage::getInstance()->isTransitionRunning());

    // From here on the picture and the white layer are left alone; they belong to the scene being
    // faded out.
    frames(120);  // the 2-s fade
    EXPECT_FALSE(ember::Stage::getInstance()->isTransitionRunning());
    EXPECT_NE(dynamic_cast<ClearScene*>(SceneManager::getInstance()->currentScene), nullptr);
    EXPECT_TRUE(isComplete(Type::GAME_CLEAR));
}

TEST_F(DoorTest, AFileWithoutItsDogLockAndCatLeavesTheDoorInert) {
    sumiro::test::LogLines logs;
    useDamagedFiles("Objects/damagedrightwall");
    complete(Type::DOOR_INPUT);
    Door* door = openReady<Door>();
    for (const char* missing : {"\"dog\"", "\"input\"", "\"bonus\""})
        EXPECT_TRUE(logs.contains(missing)) << missing;
    // Waits past the time of the reveal and then taps as well, so neither way of opening the door
    // may move it.
    frames(kRevealFrames * 2);
    tapAt(kDoor);
    frames(kSlideFrames + 1);
    EXPECT_FLOAT_EQ(part(door, "door")->getPositionX(), 320);
    EXPECT_FALSE(part(door, "open")->isVisible());
    EXPECT_TRUE(played("drawer-open1.m4a").empty());
}

}  // namespace
