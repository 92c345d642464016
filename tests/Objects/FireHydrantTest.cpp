/*
 * Checks a cabinet whose door depends on a used key, along with the net and the cat behind it and
 * the two close-ups opened from it. Using the key makes the door take taps; the first opening
 * after that also marks FIRE_HYDRANT and swings the door open by itself after one second. Later
 * openings start with the door shut and leave it to the player's taps. The alarm and the keyhole
 * lie on the cabinet as children, so closing them brings the same view back in the state it had.
 */
#include "Objects/FireHydrant.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "GameSceneFixture.h"
#include "Objects/FireHydrantHole.h"
#include "Objects/FireHydrantInput.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the door over the left of the view with the net and the cat inside it,
// the keyhole and the alarm button right of it.
const ember::Vec2 kDoor(240, 450);
const ember::Vec2 kNet(200, 260);
const ember::Vec2 kBonus(320, 180);
const ember::Vec2 kKeyhole(470, 300);
const ember::Vec2 kAlarm(460, 580);
const ember::Vec2 kKeyholeLock(320, 368);  // the keyhole in its own close-up

constexpr int kRevealFrames = 60;  // 1 s

class FireHydrantTest : public GameSceneFixture {
protected:
    // The picture of the open door. Its visibility tells whether the door can be used at all, its
    // opacity whether it stands open (255) or shut (0); a shut but unlocked door is visible and
    // fully transparent, and still takes taps.
    static ember::Widget* door(const FireHydrant* view) { return part(view, "open"); }
    static ember::Widget* net(const FireHydrant* view) { return part(view, "item"); }
    static ember::Widget* bonus(const FireHydrant* view) { return part(view, "bonus"); }
    // The cabinet with its door unlocked earlier.
    FireHydrant* openUnlocked() {
        // Both are needed: with the key used but FIRE_HYDRANT not complete, the opening would
        // start the one-time reveal, and taps would meet a door moving by itself.
        use(ItemManager::KEY);
        complete(Type::FIRE_HYDRANT);
        return openReady<FireHydrant>();
    }
};

TEST_F(FireHydrantTest, BeforeTheKeyIsUsedTheDoorIsShutAndInert) {
    FireHydrant* view = openReady<FireHydrant>();
    EXPECT_FALSE(door(view)->isVisible());
    EXPECT_FALSE(net(view)->isVisible());
    EXPECT_TRUE(part(view, "key")->isVisible());
    EXPECT_TRUE(part(view, "input")->isVisible());
    tapAt(kDoor);
    // Twice the reveal time, so a late opening would be seen too.
    frames(kRevealFrames * 2);
    EXPECT_EQ(door(view)->getOpacity(), 0);
    EXPECT_FALSE(isComplete(Type::FIRE_HYDRANT));
    EXPECT_TRUE(played("locker.mp3").empty());
}

TEST_F(FireHydrantTest, BackFromTheKeyholeTheDoorOpensOneSecondLaterAndOnlyThen) {
    use(ItemManager::KEY);
    FireHydrant* view = open<FireHydrant>();
    EXPECT_TRUE(isComplete(Type::FIRE_HYDRANT));
    EXPECT_TRUE(door(view)->isVisible());
    EXPECT_FALSE(part(view, "key")->isVisible());
    // After 59 frames the door is still transparent and the 60th opens it, with no fade in
    // between.
    frames(kRevealFrames - 1);
    EXPECT_EQ(door(view)->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(door(view)->getOpacity(), 255);
    EXPECT_TRUE(net(view)->isVisible());
    EXPECT_EQ(played("locker.mp3"), std::vector<int>{30});

    closeTop();
    // FIRE_HYDRANT is complete now, so this visit does not open the door. The sound count still
    // holds the first visit's entry and must stay at 1.
    view = openReady<FireHydrant>();
    frames(kRevealFrames * 2);
    EXPECT_EQ(door(view)->getOpacity(), 0) << "shut, as the file draws it";
    EXPECT_EQ(played("locker.mp3").size(), 1u);
}

TEST_F(FireHydrantTest, EachTapOpensOrShutsTheDoorWithTheNetInsideUntilTaken) {
    FireHydrant* view = openUnlocked();
    // The state after each of three taps, starting from shut. The net follows the door, and the
    // sound comes for shutting as well as opening.
    const bool openAfter[] = {true, false, true};
    for (bool isOpen : openAfter) {
        SCOPED_TRACE(isOpen);
        tapAt(kDoor);
        EXPECT_EQ(door(view)->getOpacity(), isOpen ? 255 : 0);
        EXPECT_EQ(net(view)->isVisible(), isOpen);
    }
    EXPECT_EQ(played("locker.mp3"), (std::vector<int>{30, 30, 30}));

    tapAt(kNet);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::NET));
    view->close();  // the item close-up that the pick-up opened takes the taps now
    // Shutting and opening again would bring an untaken net back; a taken one must stay hidden.
    view->open();
    EXPECT_FALSE(net(view)->isVisible());
}

// Coming back hides the cat but leaves the door as it was. Only a new opening of the door shows
// the cat again, so the test has to shut it first.
TEST_F(FireHydrantTest, BackFromTheAlarmTheCatHidesUntilTheDoorIsShutAndOpenedAgain) {
    complete(Type::GAME_CLEAR);
    FireHydrant* view = openUnlocked();
    tapAt(kDoor);
    ASSERT_TRUE(bonus(view)->isVisible());
    tapAt(kAlarm);
    frames(2);
    ASSERT_NE(dynamic_cast<FireHydrantInput*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);

    closeTop();
    EXPECT_EQ(door(view)->getOpacity(), 255) << "the door stays open";
    EXPECT_FALSE(bonus(view)->isVisible());
    tapAt(kBonus);  // lands on the open door, which shuts
    EXPECT_EQ(door(view)->getOpacity(), 0);
    tapAt(kDoor);
    EXPECT_TRUE(bonus(view)->isVisible());
}

TEST_F(FireHydrantTest, TheKeyholeOpensItsCloseUpAndTheAlarmGoesOnceSounded) {
    FireHydrant* view = openReady<FireHydrant>();
    tapAt(kKeyhole);
    frames(2);
    ASSERT_NE(dynamic_cast<FireHydrantHole*>(top()), nullptr);
    EXPECT_EQ(top()->getParent(), view);
    closeTop();

    // Set before a new cabinet is opened, which then leaves the alarm out. The tap at its place
    // must open nothing.
    complete(Type::FIRE_HYDRANT_ALARM);
    view = openReady<FireHydrant>();
    EXPECT_FALSE(part(view, "input")->isVisible());
    tapAt(kAlarm);
    frames(2);
    EXPECT_EQ(top(), view);
}

// Runs the whole way from the keyhole to the open door. The close-up is still there at 4.9 s and
// gone at 5.1 s; the cabinet then starts its own second, so the door is shut at first and open at
// about 6.1 s.
TEST_F(FireHydrantTest, TheKeyUsedInTheKeyholeOpensTheCabinetBeneath) {
    FireHydrant* view = openReady<FireHydrant>();
    tapAt(kKeyhole);
    frames(2);
    select(ItemManager::KEY);
    tapAt(kKeyholeLock);
    seconds(4.9);
    EXPECT_NE(dynamic_cast<FireHydrantHole*>(top()), nullptr);
    seconds(0.2);
    EXPECT_EQ(top(), view);
    EXPECT_TRUE(isComplete(Type::FIRE_HYDRANT));
    EXPECT_EQ(door(view)->getOpacity(), 0);
    seconds(1);
    EXPECT_EQ(door(view)->getOpacity(), 255);
    EXPECT_EQ(played("locker.mp3"), std::vector<int>{30});
}

// The used key would start the reveal, but without the door it must not even be marked as done.
// Direct calls of open() and close() have to stay silent too.
TEST_F(FireHydrantTest, AFileWithoutItsPartsLeavesTheCabinetInert) {
    use(ItemManager::KEY);
    useDamagedFiles("Objects/damagedfancorner");
    sumiro::test::LogLines log;
    FireHydrant* view = openReady<FireHydrant>();
    EXPECT_TRUE(log.contains("\"open\""));
    frames(kRevealFrames * 2);
    EXPECT_FALSE(isComplete(Type::FIRE_HYDRANT));
    view->open();
    view->close();
    EXPECT_TRUE(played("locker.mp3").empty());
}

}  // namespace
