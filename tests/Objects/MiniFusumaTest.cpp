/*
 * Opens and shuts a small door with a battery behind it, steered by two progress flags.
 * MINI_FUSUMA_VIEW makes the door usable; the first opening after it sets MINI_FUSUMA and opens
 * the door by itself a second later, while later openings leave it to taps. Whether the door
 * stands open is read from its opacity, 255 or 0, as its visibility just tells that it is in use.
 */
#include "Objects/MiniFusuma.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the open door over the close-up's middle, the battery inside it.
const ember::Vec2 kDoor(320, 500);
const ember::Vec2 kBattery(320, 330);

constexpr int kRevealFrames = 60;  // 1 s

class MiniFusumaTest : public GameSceneFixture {
protected:
    static ember::Widget* door(const MiniFusuma* view) { return part(view, "open"); }
    static ember::Widget* battery(const MiniFusuma* view) { return part(view, "item"); }
};

TEST_F(MiniFusumaTest, BeforeTheSolveTheDoorIsShutAndInert) {
    MiniFusuma* view = openReady<MiniFusuma>();
    EXPECT_FALSE(door(view)->isVisible());
    EXPECT_FALSE(battery(view)->isVisible());
    tapAt(kDoor);
    frames(kRevealFrames * 2);
    EXPECT_FALSE(isComplete(Type::MINI_FUSUMA));
    EXPECT_TRUE(played("door_close_light.m4a").empty());
    EXPECT_EQ(door(view)->getOpacity(), 0);
}

TEST_F(MiniFusumaTest, TheFirstOpeningAfterTheSolveOpensTheDoorOneSecondLaterAndOnlyThen) {
    complete(Type::MINI_FUSUMA_VIEW);
    MiniFusuma* view = open<MiniFusuma>();
    // The flag is set on opening already, a full second before the door is drawn.
    EXPECT_TRUE(isComplete(Type::MINI_FUSUMA));
    EXPECT_TRUE(door(view)->isVisible());
    frames(kRevealFrames - 1);
    EXPECT_EQ(door(view)->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(door(view)->getOpacity(), 255);
    EXPECT_TRUE(battery(view)->isVisible());
    EXPECT_EQ(played("door_close_light.m4a"), std::vector<int>{100});

    closeTop();
    view = openReady<MiniFusuma>();
    // Twice the reveal time, so a second automatic opening would be caught by the opacity and by
    // the sound count.
    frames(kRevealFrames * 2);
    EXPECT_EQ(door(view)->getOpacity(), 0);  // as the file draws it
    EXPECT_FALSE(battery(view)->isVisible());
    EXPECT_EQ(played("door_close_light.m4a").size(), 1u);
}

TEST_F(MiniFusumaTest, EachTapOpensOrShutsTheDoorAndTheBatteryStaysInsideUntilTaken) {
    complete(Type::MINI_FUSUMA_VIEW);
    complete(Type::MINI_FUSUMA);
    MiniFusuma* view = openReady<MiniFusuma>();
    // A newly opened view starts with the door shut, so the first tap opens it.
    const bool openAfter[] = {true, false, true};
    for (bool open : openAfter) {
        SCOPED_TRACE(open);
        tapAt(kDoor);
        frames(1);
        EXPECT_EQ(door(view)->getOpacity(), open ? 255 : 0);
        EXPECT_EQ(battery(view)->isVisible(), open);
    }
    EXPECT_EQ(played("door_close_light.m4a"), (std::vector<int>{100, 100, 100}));

    tapAt(kBattery);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::BATTERY_2));
    view->close();  // the item close-up that the pick-up opened takes the taps now
    view->open();
    // The same view object keeps its door open over a close and reopen, unlike the new one in the
    // test above.
    EXPECT_EQ(door(view)->getOpacity(), 255);
    EXPECT_FALSE(battery(view)->isVisible());
}

}  // namespace
