/*
 * Drives the memo pad as a player would, with touches on the stage, and checks when the memo
 * manager creates a pad, shows it again or refuses to open one. The first swipe makes the pad on
 * the current game's scene layer, closing merely hides it, and it goes away with its scene. Slides
 * and fades block touches, so a test lets the frames for them pass before its next tap.
 */
#include "Manager/MemoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "GameSceneFixture.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/GameScene.h"
#include "Screens/MemoLayer.h"
#include "Screens/SettingLayer.h"
#include "ember/Audio.h"
#include "ember/DrawNode.h"
#include "ember/Stage.h"
#include "ember/WeakRef.h"

namespace {

using sumiro::test::GameSceneFixture;
using sumiro::test::LogLines;

constexpr int kFadeFrames = 121;  // the 2-second scene fade, after which touches are dispatched
constexpr int kSlideFrames = 19;  // the pad has slid in or out and its touch block has ended
const ember::Vec2 kDotAt(320, 568);

// The launched game on the title, with fresh tables and a quiet stand-in activity.
class MemoManagerTest : public GameSceneFixture {
protected:
    // BY_TEST leaves the entry to the test itself, which calls enterGame or enterFirstGame when it
    // wants a game scene.
    MemoManagerTest() : GameSceneFixture(Entry::BY_TEST) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        frames(1);
    }

    // The swipe in from the right edge that asks for the memo.
    void swipe() {
        auto* stage = ember::Stage::getInstance();
        stage->touchBegan({620, 500});
        stage->touchMoved({570, 500});
        stage->touchEnded({570, 500});
    }
    // The pads on the scene layer.
    static std::vector<MemoLayer*> padsOn(ember::Node* layer) {
        std::vector<MemoLayer*> pads;
        for (ember::Node* child : layer->getChildren()) {
            if (auto* pad = dynamic_cast<MemoLayer*>(child)) pads.push_back(pad);
        }
        return pads;
    }
    static size_t drawNodesOn(MemoLayer* pad) {
        size_t count = 0;
        // Reaches into the pad's structure: its first child must hold a node named back, whose
        // DrawNode children are the marks drawn. A pad built differently would break this helper
        // before a check could report it.
        for (ember::Node* child : pad->getChildren().front()->getChildByName("back")->getChildren())
            count += dynamic_cast<ember::DrawNode*>(child) != nullptr;
        return count;
    }
    static int paperSounds() { return timesPlayed("paper-take2.mp3"); }
};

TEST_F(MemoManagerTest, TheFirstSwipeCreatesThePadOnTheSceneLayerAndLaterOnesShowItAgain) {
    enterGame();
    swipe();
    ASSERT_EQ(padsOn(game).size(), 1u);
    MemoLayer* pad = padsOn(game).front();
    EXPECT_EQ(pad->getLocalZOrder(), 200);
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), pad);
    frames(kSlideFrames);
    ember::Stage::getInstance()->tap(kDotAt);
    ASSERT_EQ(drawNodesOn(pad), 1u);

    swipe();  // while it is visible: unchanged, but the pad takes the touch as a stroke
    EXPECT_EQ(padsOn(game), std::vector<MemoLayer*>{pad});
    EXPECT_EQ(pad->getPosition(), ember::Vec2::ZERO);
    // Still the one sound of the first opening, so the second swipe did not open the pad again.
    EXPECT_EQ(paperSounds(), 1);
    const size_t drawn = drawNodesOn(pad);
    // One from the tap and one from the second swipe, which shows that the swipe's touches went to
    // the pad.
    EXPECT_EQ(drawn, 2u);

    // Drops the calls made while the game was entered and the pad opened, leaving those of the
    // close.
    StandInActivity::getInstance().clearCalls();
    pad->close();
    frames(kSlideFrames);
    ASSERT_FALSE(pad->isVisible());
    std::vector<std::string> calls;
    for (const auto& call : StandInActivity::getInstance().getCalls())
        calls.push_back(call.method);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidePanelView1", "hidePanelView2"})) << "the room's panel";

    swipe();
    EXPECT_EQ(padsOn(game), std::vector<MemoLayer*>{pad});
    EXPECT_TRUE(pad->isVisible());
    frames(kSlideFrames);
    EXPECT_EQ(pad->getPosition(), ember::Vec2::ZERO);
    EXPECT_EQ(drawNodesOn(pad), drawn) << "the same pad, with its drawing";
}

TEST_F(MemoManagerTest, NoPadOpensBeforeTheTutorialEndsNorWhileTheSettingsAreOpen) {
    enterFirstGame();
    GameScene* first = game;
    swipe();
    EXPECT_TRUE(padsOn(first).empty()) << "before the tutorial ends";
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), nullptr);

    enterGame();
    GameScene* later = game;
    // The weak reference becomes null when the layer is destroyed, so the test can tell when the
    // settings have really closed.
    ember::WeakRef<SettingLayer> settings(SettingLayer::create());
    later->addChild(settings.get());
    swipe();
    EXPECT_TRUE(padsOn(later).empty()) << "while the settings are open";

    settings->removeFromParent();
    frames(1);
    ASSERT_EQ(settings.get(), nullptr);
    swipe();
    EXPECT_EQ(padsOn(later).size(), 1u) << "once they have closed";
}

TEST_F(MemoManagerTest, ANewGameSceneGetsANewEmptyPad) {
    enterGame();
    swipe();
    frames(kSlideFrames);
    // A raw pointer could not tell that the pad was destroyed; the weak reference does so without
    // keeping it alive.
    ember::WeakRef<MemoLayer> old(padsOn(game).front());
    ember::Stage::getInstance()->tap(kDotAt);

    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    frames(kFadeFrames);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), nullptr);

    enterGame();
    swipe();
    ASSERT_EQ(padsOn(game).size(), 1u);
    // The dot tapped on the former pad is not carried over.
    EXPECT_EQ(drawNodesOn(padsOn(game).front()), 0u);
}

TEST_F(MemoManagerTest, WithoutASceneLayerNothingOpens) {
    SceneManager::getInstance()->currentScene = nullptr;
    // With the flag on, the missing layer is what stops show.
    MemoManager::getInstance()->enableFlg = true;
    const LogLines logs;
    MemoManager::getInstance()->show();
    EXPECT_TRUE(logs.contains("MemoManager: no scene layer to open the memo pad on"));
    EXPECT_EQ(MemoManager::getInstance()->getMemoLayer(), nullptr);
}

}  // namespace
