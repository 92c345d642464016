/*
 * Opens the cylinder close-up on a game scene, taps it and counts frames to follow breaking it
 * with the hammer, knocking on it, and taking the incense box from the broken cylinder. Progress
 * is set before a close-up opens, and results are read from part opacity, touch state, recorded
 * sounds and the progress and item managers. Passes of a case table share one scene, so each
 * closes its close-up at the end and either resets progress or builds on what the last pass left.
 */
#include "Objects/Cylinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "ember/Audio.h"

namespace {

using sumiro::test::GameSceneFixture;

// The stand-in pack: the cylinder fills the middle, the incense box lies low on it.
const ember::Vec2 kCylinder(320, 480);
const ember::Vec2 kIncense(320, 300);

using CylinderTest = GameSceneFixture;

TEST_F(CylinderTest, TheHammerBreaksItUnderABlackCoverAndIsUsedUpOnlyAfterItsOtherUse) {
    struct Case {
        const char* name;
        bool alarmGlassBroken;
        bool hammerUsed;
    };
    const Case cases[] = {
        {"hammer still needed for the alarm glass", false, false},
        {"alarm glass already broken", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass ends with CYLINDER complete, so without this reset the second would open
        // on a cylinder already broken.
        ProgressManager::getInstance()->resetAllData();
        if (c.alarmGlassBroken) complete(Type::FIRE_HYDRANT_INPUT);
        Cylinder* view = openReady<Cylinder>();
        select(ItemManager::HAMMER);
        // Cleared after the opening and the selection, so that the sound lists below hold only
        // what the tap starts.
        ember::Audio::getInstance()->clearCalls();
        tapAt(kCylinder);
        EXPECT_TRUE(isComplete(Type::CYLINDER));
        EXPECT_EQ(hasUsed(ItemManager::HAMMER), c.hammerUsed);
        EXPECT_TRUE(isBlocked());

        // Times count from the tap at 60 frames a second: 74 frames are 1.23 s, 92 are 1.53 s, 122
        // are 2.03 s, 208 are 3.47 s and 212 are 3.53 s. The counts add up, so changing one moves
        // every later check.
        frames(70);  // 1.17 s: the cover is black, nothing shown yet
        EXPECT_EQ(part(view, "black")->getOpacity(), 255);
        EXPECT_TRUE(played("hammer.m4a").empty());
        EXPECT_EQ(part(view, "break")->getOpacity(), 0);
        frames(4);  // past 1.2 s
        EXPECT_EQ(played("hammer.m4a"), std::vector<int>{100});
        frames(18);  // past 1.5 s
        EXPECT_EQ(part(view, "break")->getOpacity(), 255);
        EXPECT_TRUE(part(view, "item")->isVisible());
        EXPECT_TRUE(played("glass-break4.mp3").empty());
        frames(30);  // past 2 s
        EXPECT_EQ(played("glass-break4.mp3"), std::vector<int>{100});
        frames(86);  // 3.47 s
        EXPECT_TRUE(isBlocked());
        frames(4);  // past 3.5 s
        EXPECT_FALSE(isBlocked());
        EXPECT_EQ(part(view, "black")->getOpacity(), 0);
        closeTop();
        ItemManager::getInstance()->removeForItemListLayer(
            ItemManager::HAMMER);  // the next case holds it anew
    }
}

TEST_F(CylinderTest, WithoutTheHammerItKnocksAndRestsASecondAndOnceBrokenATapDoesNothing) {
    struct Case {
        const char* name;
        ItemManager::ItemType selected;
        bool broken;
        std::vector<int> knocks;
    };
    const Case cases[] = {
        {"nothing selected", ItemManager::NONE, false, {100}},
        {"another item", ItemManager::CUTTER, false, {100}},
        {"already broken", ItemManager::HAMMER, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressManager::getInstance()->resetAllData();
        if (c.broken) complete(Type::CYLINDER);
        Cylinder* view = openReady<Cylinder>();
        if (c.selected != ItemManager::NONE) select(c.selected);
        ember::Audio::getInstance()->clearCalls();
        tapAt(kCylinder);
        frames(1);
        tapAt(kCylinder);  // resting
        EXPECT_EQ(played("knock.m4a"), c.knocks);
        // A knock switches the touch off for the rest, so an empty knock list also stands for a
        // cylinder that keeps taking taps. In the broken case neither tap makes a sound or starts
        // a rest.
        EXPECT_EQ(part(view, "break")->isTouchEnabled(), c.knocks.empty());
        frames(60);
        EXPECT_TRUE(part(view, "break")->isTouchEnabled());
        EXPECT_FALSE(isBlocked());
        EXPECT_FALSE(hasUsed(ItemManager::HAMMER));
        closeTop();
    }
}

TEST_F(CylinderTest, TheIncenseBoxInTheBrokenCylinderCanBeTaken) {
    complete(Type::CYLINDER);
    Cylinder* view = openReady<Cylinder>();
    tapAt(kIncense);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::INSENCE_STICKER_2));
    EXPECT_EQ(part(view, "item")->getOpacity(), 0);
}

TEST_F(CylinderTest, ReopenedItShowsTheBrokenCylinderAndItsIncenseBoxUntilTaken) {
    struct Case {
        const char* name;
        bool broken;
        bool taken;
        int shards;
        bool incense;
    };
    // The rows must stay in this order: progress is not reset between them, so each adds to the
    // state before it.
    const Case cases[] = {
        {"whole", false, false, 0, false},
        {"broken", true, false, 255, true},
        {"box taken", true, true, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.broken) complete(Type::CYLINDER);
        if (c.taken) ItemManager::getInstance()->getItem(ItemManager::INSENCE_STICKER_2)->obtainItem();
        Cylinder* view = openReady<Cylinder>();
        EXPECT_EQ(part(view, "break")->getOpacity(), c.shards);
        EXPECT_EQ(part(view, "item")->isVisible(), c.incense);
        closeTop();
    }
}

}  // namespace
