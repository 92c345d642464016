/*
 * Checks how GameManager keeps taps from the scene below, by tapping a widget on the running scene
 * and seeing whether the tap arrives. It covers the shared block, which is held once however often
 * it is begun, the separate blocker with its own time, and the lock that acts on the game scene
 * only. Time is played in frames, 60 to the second, and each probing tap uses up one of them, so
 * the timed tests count it in. The last test checks where the tutorial layer is opened.
 */
#include "Manager/GameManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "App/BaseLayer.h"

#include "GameSceneFixture.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/TutorialLayer.h"
#include "ember/Button.h"
#include "ember/RefPtr.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;

// The title runs; a full-screen widget on it counts the taps that get through.
class GameManagerTest : public GameSceneFixture {
protected:
    // With BY_TEST the title is still running after SetUp(). A test that needs the game scene
    // calls enterFirstGame() itself.
    GameManagerTest() : GameSceneFixture(Entry::BY_TEST) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The fixture's own SetUp() has to come first, since the widget is put on the scene it
        // leaves running.
        addTapFloor(SceneManager::getInstance()->currentScene, 500);
    }

    // Sends one real tap and reports whether the counter stood still. It runs a frame, and it
    // needs the widget on the running scene: without one the counter cannot move, and the answer
    // would be true with no block at all.
    bool blocked() {
        const int before = floorTaps;
        tapAt({320, 568});
        return floorTaps == before;
    }

    GameManager* manager = GameManager::getInstance();
};

TEST_F(GameManagerTest, SharedBlockIsALatchThatTheFirstEndRemoves) {
    manager->beginIgnoringInteractionEvents();
    manager->beginIgnoringInteractionEvents();
    EXPECT_TRUE(blocked());
    // Two begins and one end: a counter would still stand at 1 here and keep blocking.
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(blocked());
    manager->endIgnoringInteractionEvents();  // nothing held: harmless
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, BothBlockersAreInvisibleLayersFarLargerThanTheScreenAboveEverything) {
    struct Case {
        const char* what;
        std::function<void()> begin;
        ember::Color4B colour;
    };
    // The colours differ only to tell the two blockers apart. Their alpha is 0, so neither is
    // seen.
    const Case cases[] = {
        {"shared", [this] { manager->beginIgnoringInteractionEvents(); }, ember::Color4B(100, 0, 0, 0)},
        {"separate", [this] { manager->createTouchBlockLayer(1.0f); }, ember::Color4B(0, 0, 100, 0)},
    };
    Vantor::Scene* title = SceneManager::getInstance()->currentScene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = title->getChildrenCount();
        c.begin();
        ASSERT_EQ(title->getChildrenCount(), before + 1);
        auto* blocker = dynamic_cast<BaseLayer*>(title->getChildren().back());
        ASSERT_NE(blocker, nullptr);
        const ember::Color4B colour = blocker->getColor4B();
        // Compared as lists of int, so a failure prints all four channels as numbers.
        EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b, colour.a}),
                  (std::vector<int>{c.colour.r, c.colour.g, c.colour.b, c.colour.a}));
        EXPECT_EQ(blocker->getOpacity(), 0);
        EXPECT_EQ(blocker->getContentSize().width, 2000);
        EXPECT_EQ(blocker->getContentSize().height, 2000);
        // With a width of 2000 from x = -500 the layer spans -500 to 1500. The points at -499 and
        // -501 below test that edge.
        EXPECT_EQ(blocker->getPositionX(), -500);
        EXPECT_EQ(blocker->getPositionY(), 0);
        EXPECT_EQ(blocker->getGlobalZOrder(), GameManager::BLOCKER_DEPTH);
        EXPECT_EQ(blocker->getLocalZOrder(), GameManager::BLOCKER_DEPTH);
        // Asked before listeners above the game's own depths, and over points off the screen too.
        ember::Widget* floor = addTapFloor(title, 2000);
        floor->setGlobalZOrder(255);
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(blocker->getBoundingBox().containsPoint(ember::Vec2(-499, 1999)));
        EXPECT_FALSE(blocker->getBoundingBox().containsPoint(ember::Vec2(-501, 100)));
        floor->removeFromParent();
        // Ending the shared block does not remove the separate blocker, so the layer is removed
        // directly. The end that follows leaves no shared block held for the next case.
        blocker->removeFromParent();
        manager->endIgnoringInteractionEvents();
    }
}

TEST_F(GameManagerTest, TwoTimedBeginsEndWithTheShorter) {
    manager->beginIgnoringInteractionEvents(1.0f);
    manager->beginIgnoringInteractionEvents(2.0f);
    // One second is 60 frames: 58 here, the tap as the 59th, and the one below reaches the end of
    // the shorter block. The longer one would have run to frame 120.
    frames(58);
    EXPECT_TRUE(blocked());  // the tap itself runs frame 59
    frames(1);
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, SeparateBlockerOutlastsASharedBlockEndedEarly) {
    manager->createTouchBlockLayer(1.5f);
    // Ends after 12 frames, well before the first tap, so only the separate blocker can stop the
    // taps below.
    manager->beginIgnoringInteractionEvents(0.2f);
    seconds(0.5);
    EXPECT_TRUE(blocked());  // 31 frames in
    seconds(0.95);           // 88
    EXPECT_TRUE(blocked());  // 89
    frames(1);               // 90: 1.5 s
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, ABlockHeldByALeavingSceneIsNotHeldAnyMore) {
    manager->beginIgnoringInteractionEvents();
    // Still alive once it has left, as anything keeping it would leave it: its blocker is alive too.
    const ember::RefPtr<ember::Scene> oldScene(SceneManager::getInstance()->physicsScene);
    SceneManager::getInstance()->sceneWithFade(SceneManager::CREDIT);
    seconds(2.1);
    // The fade has to be over, or the taps below would not test the new scene alone.
    ASSERT_FALSE(oldScene->isRunning());
    // The held layer went with the old scene: a new begin blocks the new scene, an end frees it.
    addTapFloor(SceneManager::getInstance()->currentScene, 500);
    EXPECT_FALSE(blocked());
    // Were the old block still counted as held, this begin would add nothing and the tap would get
    // through.
    manager->beginIgnoringInteractionEvents();
    EXPECT_TRUE(blocked());
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, GameSceneLockOnlyActsOnTheGameScene) {
    manager->setGameSceneTouchEnabled(false);  // title: nothing to lock
    EXPECT_FALSE(blocked());

    enterFirstGame();
    ember::Node* root = game->getChildren().front();
    auto* back = root->getChildByName("footer")->getChildByName<ember::Button>("back");
    // The game scene has a blocker of its own, found by its tag. The lock switches it on and the
    // footer's button off, and unlocking reverses both.
    auto* blocker = root->getChildByTag<ember::Widget>(0);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->isTouchEnabled());

    manager->setGameSceneTouchEnabled(false);
    EXPECT_FALSE(back->isTouchEnabled());
    EXPECT_TRUE(blocker->isTouchEnabled());
    manager->setGameSceneTouchEnabled(true);
    EXPECT_TRUE(back->isTouchEnabled());
    EXPECT_FALSE(blocker->isTouchEnabled());
}

TEST_F(GameManagerTest, TheTutorialOpensOnTheCurrentSceneLayerAtTheDefaultDepth) {
    Vantor::Scene* title = SceneManager::getInstance()->currentScene;
    manager->showTutorialLayer();
    TutorialLayer* tutorial = nullptr;
    // Looks only at the direct children of the title, so a tutorial opened on another node would
    // not be found.
    for (ember::Node* child : title->getChildren()) {
        if (auto* found = dynamic_cast<TutorialLayer*>(child)) tutorial = found;
    }
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getLocalZOrder(), 0);
}

}  // namespace
