/*
 * Plays out two timed scenes of the close-up: the net catching the miser, and the cat that walks
 * in once the game has been cleared. The tests set the progress or the selected item, open the
 * view, and count frames to look just before and just after a moment. Items found and conditions
 * outlast a view, so later visits are tested by closing it and opening another.
 */
#include "Objects/TreeEx.h"

#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "Manager/GameManager.h"
#include "Screens/ItemListLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts (the close-up stands at the world origin).
const ember::Vec2 kMiser(380, 420);
// The negative x puts the start left of the close-up's origin; the walk covers 317 units to x 257.
const ember::Vec2 kCatStart(-60, 736);
const ember::Vec2 kCatPlace(257, 736);
const ember::Vec2 kCatThere(257, 700);    // inside the cat once it hangs at its place
constexpr int kCatchFrames = 180;         // 3 s
constexpr int kCatSoundFrames = 30;       // 0.5 s
constexpr int kCatArrivalFrames = 150;    // 2.5 s
constexpr int kFindFrames = 12;           // the base pick-up's 0.2 s fade
constexpr int kItemViewBlockFrames = 19;  // the item close-up's 0.3 s opening blocker

using TreeExTest = GameSceneFixture;

TEST_F(TreeExTest, TheNetCatchesTheMiserThreeSecondsAfterTheTapAndFreesInputThen) {
    TreeEx* view = openReady<TreeEx>();
    select(ItemManager::NET);
    ember::Widget* miser = part(view, "obj");
    tapAt(kMiser);
    // Touch goes off with the tap itself, so a second tap cannot start another catch during the
    // three seconds.
    EXPECT_FALSE(miser->isTouchEnabled());
    EXPECT_TRUE(isBlocked());
    // One frame short of the catch: the miser is still opaque, the net still in the bar and
    // nothing obtained; the single frame after it changes all of that.
    frames(kCatchFrames - 1);
    EXPECT_TRUE(part(view, "action_1")->isVisible()) << "the cut-in plays";
    EXPECT_TRUE(miser->isVisible());
    EXPECT_EQ(miser->getOpacity(), 255);
    EXPECT_TRUE(barHolds(ItemManager::NET));
    EXPECT_FALSE(hasGot(ItemManager::MISER));
    EXPECT_TRUE(isBlocked());
    frames(1);
    EXPECT_EQ(miser->getOpacity(), 0);
    EXPECT_TRUE(hasUsed(ItemManager::NET));
    EXPECT_FALSE(barHolds(ItemManager::NET));
    EXPECT_TRUE(hasGot(ItemManager::MISER));
    EXPECT_TRUE(barHolds(ItemManager::MISER));
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer()) << "with its item close-up";
    // Only the item close-up's own opening blocker is left: the cut-in's block, which would last
    // another second, has ended with the catch.
    frames(kItemViewBlockFrames);
    EXPECT_FALSE(isBlocked());
}

TEST_F(TreeExTest, WithoutTheNetTheMiserStaysAndNothingHappens) {
    struct Case {
        const char* what;
        ItemManager::ItemType selected;
    };
    // No step here clears the selection between the cases, so the one without an item comes first.
    const Case cases[] = {{"nothing selected", ItemManager::NONE}, {"the cutter", ItemManager::CUTTER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TreeEx* view = openReady<TreeEx>();
        if (c.selected != ItemManager::NONE) select(c.selected);
        tapAt(kMiser);
        EXPECT_FALSE(isBlocked());
        // Longer than a catch takes, so a catch begun by mistake would show by now.
        frames(kCatchFrames + 1);
        EXPECT_TRUE(part(view, "obj")->isTouchEnabled());
        EXPECT_FALSE(part(view, "action_1")->isVisible());
        EXPECT_FALSE(hasGot(ItemManager::MISER));
        closeTop();
    }
}

TEST_F(TreeExTest, TheCaughtMiserIsGoneOnTheNextVisit) {
    // The item is obtained directly, so the hidden miser rests on having it and not on the net's
    // use.
    ItemManager::getInstance()->getItem(ItemManager::MISER)->obtainItem();
    EXPECT_FALSE(part(openReady<TreeEx>(), "obj")->isVisible());
}

TEST_F(TreeExTest, AfterTheFirstClearTheCatWalksInOnEveryVisitAndIsCaughtOnlyOnceThere) {
    complete(Type::GAME_CLEAR);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Opened without waiting, so that the cat is seen at its start and the frames below count
        // from the opening.
        TreeEx* view = open<TreeEx>();
        ember::Widget* cat = part(view, "bonus");
        EXPECT_TRUE(cat->isVisible());
        EXPECT_EQ(cat->getPosition(), kCatStart);
        frames(kCatSoundFrames - 1);
        EXPECT_EQ(played("cat7.mp3").size(), static_cast<size_t>(visit - 1));
        frames(1);
        EXPECT_EQ(played("cat7.mp3").size(), static_cast<size_t>(visit));
        // 29 frames and 1 have passed; these 115 make 145, five before the arrival. The 12 frames
        // after the tap lead to 157, past it.
        frames(kCatArrivalFrames - kCatSoundFrames - 5);
        tapAt(kCatThere);  // nearly there, still untouchable
        frames(kFindFrames);
        EXPECT_FALSE(hasGot(ItemManager::BONUS_TREE_EX));
        EXPECT_EQ(cat->getPosition(), kCatPlace);
        EXPECT_TRUE(cat->isTouchEnabled());
        closeTop();
    }
    EXPECT_EQ(played("cat7.mp3"), std::vector<int>(2, 100));
    ember::Widget* cat = part(open<TreeEx>(), "bonus");
    frames(kCatArrivalFrames + 1);
    tapAt(kCatThere);
    frames(kFindFrames);
    EXPECT_TRUE(hasGot(ItemManager::BONUS_TREE_EX));
    EXPECT_FALSE(cat->isTouchEnabled());
}

TEST_F(TreeExTest, NoCatWalksInBeforeTheFirstClearOrOnceFound) {
    struct Case {
        const char* what;
        bool cleared;
        bool found;
    };
    // The second case is also cleared, so only the earlier find can keep the cat away.
    const Case cases[] = {{"before the first clear", false, false}, {"found already", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgress();
        if (c.cleared) complete(Type::GAME_CLEAR);
        if (c.found) ItemManager::getInstance()->getItem(ItemManager::BONUS_TREE_EX)->obtainItem();
        ember::Audio::getInstance()->clearCalls();
        ember::Widget* cat = part(open<TreeEx>(), "bonus");
        frames(kCatArrivalFrames + 1);
        EXPECT_FALSE(cat->isVisible());
        EXPECT_FALSE(cat->isTouchEnabled());
        EXPECT_EQ(cat->getPosition(), kCatStart);
        EXPECT_TRUE(played("cat7.mp3").empty());
        closeTop();
    }
}

}  // namespace
