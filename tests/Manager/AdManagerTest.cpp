/*
 * Drives the ad manager against an activity that records Java calls, and checks which methods are
 * asked for, in what order, and which panel is left as the current one. The panel depends on three
 * overlay flags in GameManager and, in the game scene, on the layer on top. The manager, the flags
 * and the record are shared between tests, so the fixture resets them. A test usually prepares a
 * state, empties the record, acts, and then compares the method names.
 */
#include "Manager/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "GameFixture.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Objects/CalenderView.h"
#include "Objects/TvTable.h"
#include "Screens/FrameLayer.h"
#include "Screens/GameScene.h"
#include "Screens/HintViewLayer.h"
#include "Screens/MenuLayer.h"
#include "Screens/Scene.h"
#include "ember/Button.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"

namespace {

using sumiro::test::GameFixture;
using Names = std::vector<std::string>;

// The game runs on the title; the stand-in activity records what the manager asks for.
class AdManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        manager->hideNativeMovie();  // the manager outlives tests: no panel is current
        AdManager::RewardADState = 0;
        // Comes after hideNativeMovie, whose request to hide a leftover panel would otherwise
        // count as the test's first call.
        activity.reset();
        setFlags(false, false, false);
    }
    void TearDown() override {
        setFlags(false, false, false);
        activity.reset();
        GameFixture::TearDown();
    }

    // Sets all three flags at once, so that none survives from an earlier case.
    static void setFlags(bool hintView, bool menu, bool itemView) {
        auto* game = GameManager::getInstance();
        game->setHintViewFlg(hintView);
        game->setMenuLayerFlg(menu);
        game->setItemViewLayerFlg(itemView);
    }

    // The Java methods asked for since the last call, oldest first.
    Names asked() {
        Names names;
        for (const auto& call : activity.getCalls())
            names.push_back(call.method);
        // Because reading empties the record, a bare asked() serves to discard the calls made by a
        // test's preparation.
        activity.clearCalls();
        return names;
    }

    void openGameScene() {
        auto* scene = SceneManager::getInstance()->scene(SceneManager::GAME);
        ASSERT_NE(scene, nullptr);
        ember::Stage::getInstance()->replaceScene(scene);
        frames(1);
        // Entering the scene may ask for panels itself; those calls are not part of what the tests
        // compare.
        asked();
    }

    static GameScene* gameScene() {
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    }
    // A close-up opened on the room, past its opening.
    void openOnRoom(ObjectLayer* (*create)()) {
        ObjectLayer* room = gameScene()->getObjectLayers().front();
        ObjectLayer* view = create();
        ASSERT_NE(view, nullptr);
        room->addChild(view);
        frames(3);
    }
    // Pointers to functions with different return types do not convert to one another, so these
    // two wrappers give both creators the signature that openOnRoom and the case table take.
    static ObjectLayer* calenderView() { return CalenderView::create(); }
    static ObjectLayer* tvTable() { return TvTable::create(); }

    template <class T>
    static std::vector<T*> onScene(int depth) {
        // Looks at direct children of the scene only, and the cast also accepts classes derived
        // from T.
        std::vector<T*> found;
        for (ember::Node* child : SceneManager::getInstance()->currentScene->getChildren()) {
            auto* typed = dynamic_cast<T*>(child);
            if (typed && child->getLocalZOrder() == depth) found.push_back(typed);
        }
        return found;
    }

    AdManager* manager = AdManager::getInstance();
    StandInActivity& activity = StandInActivity::getInstance();
};

TEST_F(AdManagerTest, AWatchedVideoUnlocksTheHintOnceTheActivityReportsItFinished) {
    activity.setVideoLoaded(true);
    manager->showMovie();
    EXPECT_EQ(asked(), (Names{"isLoadedRewardedVideoAd", "showRewardedVideoAd"}));
    EXPECT_EQ(AdManager::RewardADState, 1);

    // The reward state is polled: it stays at 1, meaning a video is pending, however often the
    // update runs before the activity reports the end.
    manager->menuupdate(0);
    manager->menuupdate(0);
    EXPECT_EQ(AdManager::RewardADState, 1);
    EXPECT_TRUE(onScene<HintViewLayer>(120).empty());

    ASSERT_TRUE(activity.finishVideo());
    // Reporting the end opens nothing by itself; it is this next update that sets the state back
    // to 0 and adds the hint view.
    manager->menuupdate(0);
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_EQ(onScene<HintViewLayer>(120).size(), 1u);
}

TEST_F(AdManagerTest, WithoutAVideoThePlayerWaitsThenSeesTheNoVideoPopup) {
    // Gives the popup a panel to hide. Index 3 is the Java side's panel 4, hence "hidePanelView4"
    // below.
    manager->showNativeMovie(3);
    asked();
    manager->showMovie();
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_EQ(asked(), Names{"isLoadedRewardedVideoAd"});
    EXPECT_EQ(onScene<BaseLayer>(static_cast<int>(GameManager::BLOCKER_DEPTH)).size(),
              1u);  // the touch block of 1.5 s

    // Together with the 0.1 s below, this places the popup between 1.1 s and 1.2 s after the
    // request, while the 1.5-s touch block is still on.
    seconds(1.1);
    EXPECT_TRUE(onScene<FrameLayer>(100).empty());
    seconds(0.1);
    const auto popups = onScene<FrameLayer>(100);
    ASSERT_EQ(popups.size(), 1u);
    auto* text = dynamic_cast<ember::TextWidget*>(popups[0]->findDescendantByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "暂无广告。");
    auto* no = dynamic_cast<ember::Button*>(popups[0]->findDescendantByName("No"));
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->isVisible());  // one button only
    EXPECT_EQ(asked(), Names{"hidePanelView4"});
    EXPECT_EQ(manager->getCurrentPanel(), -1);
}

TEST_F(AdManagerTest, ShowingAPanelHidesTheCurrentOneFirst) {
    struct Case {
        int current;  // -1: none
        int shown;
        Names asked;
        int after;
    };
    // Indices count from 0 and the Java methods from 1, so going from 4 to 2 hides panel 5 and
    // shows panel 3. Showing the current panel again is not skipped: it is hidden and shown once
    // more. With index 5 the current panel is still hidden first, which leaves none.
    const Case cases[] = {
        {-1, 0, {"showPanelView1"}, 0},
        {-1, 4, {"showPanelView5"}, 4},
        {4, 2, {"hidePanelView5", "showPanelView3"}, 2},
        {1, 1, {"hidePanelView2", "showPanelView2"}, 1},
        {2, 5, {"hidePanelView3"}, -1},  // no such panel: nothing shows
        {-1, -1, {}, -1},
    };
    for (const Case& c : cases) {
        manager->hideNativeMovie();
        if (c.current >= 0) manager->showNativeMovie(c.current);
        asked();
        manager->showNativeMovie(c.shown);
        EXPECT_EQ(asked(), c.asked) << c.current << " -> " << c.shown;
        EXPECT_EQ(manager->getCurrentPanel(), c.after);
    }
}

TEST_F(AdManagerTest, HidingAllHidesPanelsOneAndTwoAndTheCurrentOne) {
    for (const int current : {-1, 0, 3}) {
        manager->hideNativeMovie();
        if (current >= 0) manager->showNativeMovie(current);
        asked();
        manager->hideAllPanelView();
        Names expected{"hidePanelView1", "hidePanelView2"};
        // The first two panels are hidden whatever is current, and the current one is hidden after
        // them without a check for repeats: with index 0 the calls are 1, 2 and 1 again.
        if (current >= 0) expected.push_back("hidePanelView" + std::to_string(current + 1));
        EXPECT_EQ(asked(), expected) << current;
        EXPECT_EQ(manager->getCurrentPanel(), -1);
    }
}

TEST_F(AdManagerTest, ThePanelFollowsTheOverlaysOfTheGameScene) {
    openGameScene();
    struct Case {
        const char* name;
        bool hintView, menu, itemView;
        Names asked;
        int after;
    };
    // Every case starts from panel index 2. The room hides everything, the menu swaps it for index
    // 0, and the hint view wins over the menu. The item close-up wins over both and asks for
    // nothing, so index 2 stays.
    const Case cases[] = {
        {"the room", false, false, false, {"hidePanelView1", "hidePanelView2", "hidePanelView3"}, -1},
        {"the menu", false, true, false, {"hidePanelView3", "showPanelView1"}, 0},
        {"the hint view over the menu",
         true,
         true,
         false,
         {"hidePanelView1", "hidePanelView2", "hidePanelView3"},
         -1},
        {"the item close-up", true, true, true, {}, 2},
    };
    for (const Case& c : cases) {
        manager->showNativeMovie(2);
        asked();
        setFlags(c.hintView, c.menu, c.itemView);
        manager->showPanelView();
        EXPECT_EQ(asked(), c.asked) << c.name;
        EXPECT_EQ(manager->getCurrentPanel(), c.after) << c.name;
    }
}

TEST_F(AdManagerTest, TheCalendarViewAndTheTvStandShowTheirOwnPanels) {
    openGameScene();
    struct Case {
        const char* name;
        ObjectLayer* (*create)();
        int panel;
        const char* shown;
    };
    const Case cases[] = {
        {"the calendar view", &calenderView, 2, "showPanelView3"},
        {"the TV stand", &tvTable, 4, "showPanelView5"},
    };
    for (const Case& c : cases) {
        openOnRoom(c.create);
        asked();
        manager->showPanelView();
        EXPECT_EQ(manager->getCurrentPanel(), c.panel) << c.name;
        // Only the last call is compared, since requests to hide come before the one that shows.
        EXPECT_EQ(asked().back(), c.shown) << c.name;
        gameScene()->removeObjectLayer();
        // The test does not call showPanelView here: removing the close-up is enough to bring the
        // panel up to date within these frames.
        frames(3);
        EXPECT_EQ(manager->getCurrentPanel(), -1) << c.name;  // the room shows none
    }
}

TEST_F(AdManagerTest, TheMenuOverTheCalendarViewTakesThePanelUntilItGoes) {
    openGameScene();
    openOnRoom(&calenderView);
    EXPECT_EQ(manager->getCurrentPanel(), 2);
    auto* menu = MenuLayer::create();
    ASSERT_NE(menu, nullptr);
    gameScene()->addChild(menu);
    // At 60 frames a second, 0.2 s is 12 frames; the thirteenth takes the check past it. The test
    // sets no flag itself, so the change to panel 0 comes from the menu's own opening.
    frames(13);  // 0.2 s
    EXPECT_EQ(manager->getCurrentPanel(), 0);
    asked();
    menu->close();
    // About half a second for the menu to close, after which the calendar view's panel returns
    // without a call from the test.
    frames(32);
    EXPECT_EQ(manager->getCurrentPanel(), 2);
    EXPECT_EQ(asked().back(), "showPanelView3");
}

TEST_F(AdManagerTest, TheFooterFollowsTheTopLayerUnlessTheItemCloseUpIsOpen) {
    openGameScene();
    auto* scene = SceneManager::getInstance()->currentScene;
    auto* back = scene->findDescendantByName("back");
    auto* left = scene->findDescendantByName("left");
    ASSERT_TRUE(back && left);
    // Both buttons are put in the opposite of the state the room calls for, so an update of the
    // footer cannot go unnoticed.
    back->setVisible(true);  // wrong for the room
    left->setVisible(false);
    // With the item close-up flag set, showPanelView leaves the footer as it is, and the wrong
    // state remains. Clearing the flag lets the same call correct it.
    setFlags(false, false, true);
    manager->showPanelView();
    EXPECT_TRUE(back->isVisible());
    setFlags(false, false, false);
    manager->showPanelView();
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(left->isVisible());
}

TEST_F(AdManagerTest, OutsideTheGameScenePanelsAreLeftAlone) {
    manager->showNativeMovie(1);
    asked();
    // In the game scene this flag would bring up panel 0. On the title, where the fixture starts,
    // it must have no effect.
    setFlags(false, true, false);
    manager->showPanelView();
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(manager->getCurrentPanel(), 1);
}

TEST_F(AdManagerTest, TheInterstitialIgnoresItsArguments) {
    manager->showIntersAd(100, true);
    // The JNI signature "()V" takes no parameters and returns nothing, so neither 100 nor true
    // reaches Java. The calls are compared whole, not through asked(), which keeps only the names.
    const StandInActivity::Call expected{"showIntersAd", "()V", {}};
    EXPECT_EQ(activity.getCalls(), std::vector<StandInActivity::Call>{expected});
}

}  // namespace
