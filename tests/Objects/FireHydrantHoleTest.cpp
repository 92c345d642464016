/*
 * Opens a keyhole close-up on top of its cabinet and checks when the selected key works, when
 * pictures and sound come, and how control returns to the cabinet. The hole is a child of the
 * cabinet, so ending it uncovers the cabinet, which then runs its own opening.
 */
#include "Objects/FireHydrantHole.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Objects/FireHydrant.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the keyhole in the middle, two cut-in pictures over it.
const ember::Vec2 kKeyhole(320, 368);
constexpr char kUnlockSound[] = "door_open_light.mp3";

class FireHydrantHoleTest : public GameSceneFixture {
protected:
    // The keyhole opened from the cabinet, as the player reaches it.
    FireHydrantHole* openFromTheCabinet() {
        // Kept in the fixture so that a test can check that this same cabinet is on top again.
        cabinet = openReady<FireHydrant>();
        auto* hole = FireHydrantHole::create();
        cabinet->addChild(hole);
        frames(2);
        return hole;
    }
    static int opacityOf(const FireHydrantHole* hole, const char* cutIn) {
        return part(hole, cutIn)->getOpacity();
    }

    FireHydrant* cabinet = nullptr;
};

TEST_F(FireHydrantHoleTest, WithoutTheKeySelectedTheKeyholeDoesNothing) {
    const ItemManager::ItemType selections[] = {ItemManager::NONE, ItemManager::HAMMER};
    for (ItemManager::ItemType item : selections) {
        SCOPED_TRACE(item);
        if (item != ItemManager::NONE) select(item);
        FireHydrantHole* hole = openFromTheCabinet();
        tapAt(kKeyhole);
        // Longer than the 5 s a turning key takes, so a cut-in started by mistake would have ended
        // the view by now.
        seconds(6);
        EXPECT_EQ(top(), hole);
        EXPECT_FALSE(hasUsed(ItemManager::KEY));
        EXPECT_FALSE(part(hole, "action_1")->isVisible());
        closeTop();
        // Two layers were opened, so two are closed: the hole, then the cabinet.
        closeTop();
    }
    EXPECT_TRUE(played(kUnlockSound).empty());
}

TEST_F(FireHydrantHoleTest, TheKeyTurnsInTheCutInAndTheViewEndsFiveSecondsLater) {
    FireHydrantHole* hole = openFromTheCabinet();
    select(ItemManager::KEY);
    tapAt(kKeyhole);
    EXPECT_TRUE(hasUsed(ItemManager::KEY));
    EXPECT_TRUE(isBlocked());
    seconds(1.55);  // the first cut-in has faded in from 0.5 s
    EXPECT_EQ(opacityOf(hole, "action_1"), 255);
    EXPECT_EQ(opacityOf(hole, "action_2"), 0);
    seconds(1.4);
    EXPECT_TRUE(played(kUnlockSound).empty());
    seconds(0.1);  // 3 s
    EXPECT_EQ(played(kUnlockSound), std::vector<int>{100});
    seconds(0.6);  // the second from 2.5 s
    EXPECT_EQ(opacityOf(hole, "action_2"), 255);
    seconds(1.2);  // 4.85 s
    EXPECT_EQ(top(), hole);
    EXPECT_EQ(opacityOf(hole, "action_1"), 255) << "the cut-in stays";
    // 4.85 + 0.2 = 5.05 s, just past the end of the view.
    seconds(0.2);
    EXPECT_EQ(top(), cabinet);
    // Touches stay blocked across the change of layers, until 5.05 + 1.55 = 6.6 s at the latest.
    EXPECT_TRUE(isBlocked());
    seconds(1.55);
    EXPECT_FALSE(isBlocked());
}

}  // namespace
