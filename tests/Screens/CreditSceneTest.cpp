/*
 * Opens the credits from a freshly launched game and taps the middle of the screen one frame
 * before and exactly at frame 180, three seconds in, when the tap starts to lead back to the
 * title.
 */
#include "Screens/CreditScene.h"

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Manager/SceneManager.h"
#include "Screens/TitleScene.h"

namespace {

using sumiro::test::GameFixture;

class CreditSceneTest : public GameFixture {};

TEST_F(CreditSceneTest, TheTextLeadsBackToTheTitleOnceItTakesTaps) {
    struct Case {
        int framesBeforeTap;
        bool leaves;
    };
    for (const Case& c : {Case{179, false}, Case{180, true}}) {
        SCOPED_TRACE(c.framesBeforeTap);
        launch();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CREDIT);
        auto* credit = SceneManager::getInstance()->currentScene;
        frames(c.framesBeforeTap);
        tapAt(ember::Vec2(320, 568));
        EXPECT_EQ(dynamic_cast<TitleScene*>(SceneManager::getInstance()->currentScene) != nullptr, c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(SceneManager::getInstance()->currentScene, credit);
        }
        // Ends the game of this case, since the next one launches its own.
        host.shutdown();
    }
}

}  // namespace
