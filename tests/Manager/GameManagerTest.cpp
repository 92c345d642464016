#include "Manager/GameManager.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "ember/Button.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;

// The title runs; a full-screen widget on it counts the taps that get through.
class GameManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        auto* floor = ember::Widget::create();
        floor->setContentSize(ember::Size(640, 1136));
        floor->setAnchorPoint(ember::Vec2(0, 0));
        floor->setTouchEnabled(true);
        floor->setLocalZOrder(500);
        floor->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::ENDED) ++taps;
        });
        SceneManager::getInstance()->currentScene->addChild(floor, 500);
    }

    bool blocked() {
        const int before = taps;
        tapAt({320, 568});
        return taps == before;
    }

    GameManager* manager = GameManager::getInstance();
    int taps = 0;
};

TEST_F(GameManagerTest, SharedBlockIsALatchThatTheFirstEndRemoves) {
    manager->beginIgnoringInteractionEvents();
    manager->beginIgnoringInteractionEvents();
    EXPECT_TRUE(blocked());
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(blocked());
    manager->endIgnoringInteractionEvents();  // nothing held: harmless
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, TwoTimedBeginsEndWithTheShorter) {
    manager->beginIgnoringInteractionEvents(1.0f);
    manager->beginIgnoringInteractionEvents(2.0f);
    frames(58);
    EXPECT_TRUE(blocked());  // the tap itself runs frame 59
    frames(1);
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, SeparateBlockerOutlastsASharedBlockEndedEarly) {
    manager->createTouchBlockLayer(1.5f);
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
    SceneManager::getInstance()->sceneWithFade(SceneManager::CREDIT);
    seconds(2.1);
    // The held layer went with the old scene: a new begin blocks the new scene, an end frees it.
    auto* floor = ember::Widget::create();
    floor->setContentSize(ember::Size(640, 1136));
    floor->setAnchorPoint(ember::Vec2(0, 0));
    floor->setTouchEnabled(true);
    floor->addTouchEventListener([this](ember::Ref*, ember::Widget::TouchEventType type) {
        if (type == ember::Widget::TouchEventType::ENDED) ++taps;
    });
    SceneManager::getInstance()->currentScene->addChild(floor, 500);
    EXPECT_FALSE(blocked());
    manager->beginIgnoringInteractionEvents();
    EXPECT_TRUE(blocked());
    manager->endIgnoringInteractionEvents();
    EXPECT_FALSE(blocked());
}

TEST_F(GameManagerTest, GameSceneLockOnlyActsOnTheGameScene) {
    manager->setGameSceneTouchEnabled(false);  // title: nothing to lock
    EXPECT_FALSE(blocked());

    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    seconds(2.1);
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    ASSERT_NE(game, nullptr);
    ember::Node* root = game->getChildren().front();
    auto* back = root->getChildByName("footer")->getChildByName<ember::Button>("back");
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

}  // namespace
