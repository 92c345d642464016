/*
 * Walks from the entrance along the sunflower road to the tree and its crown, each tap opening the
 * next close-up as a child of the one before. It also checks the two things that vanish on the
 * way, the incense box on the road and the miser in the tree. Both are looked up in the item state
 * when a close-up opens.
 */
#include "Objects/Entrance.h"

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "Objects/SunflowerRoad.h"
#include "Objects/Tree.h"
#include "Objects/TreeEx.h"
#include "Objects/TreeView.h"

namespace {

using sumiro::test::GameSceneFixture;

// Where the stand-in pack puts the parts (each close-up stands at the world origin).
const ember::Vec2 kPath(320, 200);        // Entrance
const ember::Vec2 kRoad(320, 520);        // SunflowerRoad
const ember::Vec2 kIncenseBox(140, 160);  // SunflowerRoad
const ember::Vec2 kTreeFar(320, 420);     // TreeView
const ember::Vec2 kCrown(320, 560);       // Tree

class EntranceTest : public GameSceneFixture {
protected:
    // The top layer is read only after these two frames, so that the close-up opened by the tap is
    // in place.
    void tapAndOpen(ember::Vec2 point) {
        tapAt(point);
        frames(2);
    }
};

TEST_F(EntranceTest, ThePathLeadsAlongTheSunflowerRoadToTheCrownOfTheTree) {
    Entrance* entrance = openReady<Entrance>();
    tapAndOpen(kPath);
    auto* road = topAs<SunflowerRoad>();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->getParent(), entrance);
    tapAndOpen(kRoad);
    auto* far = topAs<TreeView>();
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(part(far, "obj")->isVisible());
    tapAndOpen(kTreeFar);
    auto* tree = topAs<Tree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(part(tree, "obj")->isVisible());
    tapAndOpen(kCrown);
    EXPECT_NE(topAs<TreeEx>(), nullptr);
    EXPECT_EQ(top()->getParent(), tree);
}

TEST_F(EntranceTest, TheIncenseBoxLiesOnTheRoadUntilTaken) {
    SunflowerRoad* road = openReady<SunflowerRoad>();
    EXPECT_TRUE(part(road, "item")->isVisible());
    tapAt(kIncenseBox);
    frames(kPickUpFrames);
    EXPECT_TRUE(hasGot(ItemManager::INSENCE_STICKER_3));
    closeTop();
    // Opened anew, so the missing box comes from the stored item state and not from the pick-up
    // just played.
    EXPECT_FALSE(part(openReady<SunflowerRoad>(), "item")->isVisible());
}

TEST_F(EntranceTest, TheMiserIsSeenFromTheRoadAndBelowTheTreeUntilCaught) {
    // Nothing takes the miser back between passes, so the uncaught pass has to come first.
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught" : "still in the tree");
        if (caught) obtain(ItemManager::MISER);
        EXPECT_EQ(part(openReady<TreeView>(), "obj")->isVisible(), !caught);
        closeTop();
        EXPECT_EQ(part(openReady<Tree>(), "obj")->isVisible(), !caught);
        closeTop();
    }
}

}  // namespace
