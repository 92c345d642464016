/*
 * Steps the splash frame by frame to pin its timing on both sides of each change: one frame early
 * nothing has happened yet, one frame later it has.
 */
#include "Screens/SplashScene.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Manager/SceneManager.h"
#include "Screens/TitleScene.h"
#include "ember/Stage.h"

namespace {

using sumiro::test::GameFixture;

class SplashSceneTest : public GameFixture {};

TEST_F(SplashSceneTest, ThePictureFadesInForTwoSecondsAndTheTitleFollowsOneSecondLater) {
    launch();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SPLASH);
    auto* splash = dynamic_cast<SplashScene*>(SceneManager::getInstance()->currentScene);
    ASSERT_NE(splash, nullptr);
    ember::Node* picture = splash->getChildren().front()->getChildByName("splash");
    // At 60 frames a second, frame 120 ends the two-second fade and frame 180, after 59 + 1 more,
    // brings the title.
    frames(119);
    EXPECT_LT(picture->getOpacity(), 255);
    frames(1);
    EXPECT_EQ(picture->getOpacity(), 255);
    frames(59);
    EXPECT_EQ(SceneManager::getInstance()->currentScene, splash);
    frames(1);
    EXPECT_NE(dynamic_cast<TitleScene*>(SceneManager::getInstance()->currentScene), nullptr);
}

}  // namespace
