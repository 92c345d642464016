#include "Screens/MenuLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "App/NativeLauncher.h"
#include "Common/CsvData.h"
#include "Data/Hint.h"
#include "Data/MessageConstants.h"
#include "Manager/CsvManager.h"
#include "MenuFixture.h"
#include "Screens/FrameLayer.h"
#include "Screens/HintViewLayer.h"
#include "Screens/QuibYSZC.h"
#include "Screens/SettingLayer.h"
#include "Screens/TutorialLayer.h"
#include "ember/FileUtils.h"
#include "ember/TextWidget.h"

namespace {

using Type = ProgressManager::ConditionType;

class MenuLayerTest : public sumiro::test::MenuFixture {
protected:
    ember::Widget* button(const MenuLayer* menu, const std::string& name) const { return widget(menu, name); }
    FrameLayer* popup() const { return last<FrameLayer>(); }
    static std::string popupText(const FrameLayer* frame) {
        auto* text = dynamic_cast<ember::TextWidget*>(frame->findDescendantByName("text"));
        return text ? text->getString() : "<no text>";
    }
    // Serves as the sign that progress exists: it is true once the menu has been opened in play
    // and turns false only when the progress is dropped.
    static bool tutorialSeen() {
        return ProgressManager::getInstance()->getCondition(Type::TUTORIAL)->isComplate();
    }
    // Taps the popup's Yes or No once its opening fade is over.
    void answer(const char* button) {
        // At 60 frames a second this is one second plus one frame.
        frames(61);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // its own checks.
        ASSERT_NE(popup(), nullptr);
        tap(widget(popup(), button));
    }
};

TEST_F(MenuLayerTest, OpeningDarkensTheGameAndTakesTapsOnlyAfterHalfASecond) {
    tapAt(kMenuButton);
    MenuLayer* menu = last<MenuLayer>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    EXPECT_EQ(menu->getTag(), MenuLayer::IN_PLAY_TAG);
    EXPECT_EQ(played("yes.mp3"), std::vector<int>{50});
    EXPECT_EQ(asked(), (Names{"hidePanelView1", "hidePanelView2"}));

    frames(10);
    EXPECT_TRUE(asked().empty());
    // 10 + 3 = 13 frames, about 0.217 s, is just past the 0.2 s mark, which falls on frame 12.
    frames(3);  // 0.2 s: with the menu open the panel is the menu's
    EXPECT_EQ(asked(), Names{"showPanelView1"});

    tap(button(menu, "review"));  // 15 frames in
    EXPECT_TRUE(asked().empty());
    // 10 + 3 + 17 makes 30 frames, the half second after which the same tap must work.
    frames(17);
    // 204 is 80 % of 255. The menu's own layer stays partly see-through while its first child is
    // fully opaque, so the dimming must not pass down to the child.
    EXPECT_EQ(menu->getOpacity(), 204);
    EXPECT_EQ(menu->getChildren().front()->getOpacity(), 255);
    tap(button(menu, "review"));
    EXPECT_EQ(asked(), Names{"jumpUrl"});
}

TEST_F(MenuLayerTest, LinkButtonsOpenTheirLinksAndHelpDoesNothing) {
    MenuLayer* menu = openMenu();
    struct Case {
        const char* name;
        const char* url;  // nullptr: nothing happens
        // share and aboutAs are expected at opacity 0 and must still open their links, so being
        // invisible does not switch off their touch.
        uint8_t opacity;
    };
    const Case cases[] = {
        {"otherApp", NativeLauncher::Url::ABOUT_AS, 255},
        {"share", NativeLauncher::Url::TWITTER, 0},
        {"review", NativeLauncher::Url::REVIEW, 255},
        {"aboutAs", NativeLauncher::Url::ABOUT_AS, 0},
        {"help", nullptr, 255},
    };
    for (const Case& c : cases) {
        // Both records are emptied for each entry, so the counts below belong to one tap and the
        // first entry does not see the opening's calls.
        activity().clearCalls();
        ember::Audio::getInstance()->clearCalls();
        EXPECT_EQ(button(menu, c.name)->getOpacity(), c.opacity) << c.name;
        tap(button(menu, c.name));
        if (!c.url) {
            EXPECT_TRUE(activity().getCalls().empty()) << c.name;
            EXPECT_TRUE(played("yes.mp3").empty()) << c.name;
            continue;
        }
        // Must stop the test on a wrong count, because front() on an empty list is undefined.
        ASSERT_EQ(activity().getCalls().size(), 1u) << c.name;
        const StandInActivity::Call& call = activity().getCalls().front();
        EXPECT_EQ(call.method, "jumpUrl") << c.name;
        EXPECT_EQ(call.arguments, std::vector<StandInActivity::Argument>{std::string(c.url)}) << c.name;
        EXPECT_EQ(played("yes.mp3"), std::vector<int>{50}) << c.name;
    }
    EXPECT_EQ(last<MenuLayer>(), menu);
}

TEST_F(MenuLayerTest, AnUnlockedHintShowsAtOnceAndIsSavedAgain) {
    MenuLayer* menu = openMenu();
    // With the hint already released, the tap has nothing to ask, which is why no popup may appear
    // below.
    ProgressManager::getInstance()->getHint()->releaseHint();
    const std::filesystem::path saved = ember::FileUtils::getInstance()->getWritablePath() + "Hint.csv";
    // Removing the file first makes its later existence proof of a new save by the tap.
    std::filesystem::remove(saved);

    tap(button(menu, "hint"));
    auto* view = last<HintViewLayer>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 120);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(played("yes.mp3"), (std::vector<int>{50, 50}));  // the opening, then the hint
}

TEST_F(MenuLayerTest, WithAnEmptyHintTableTheHintButtonOnlySoundsAndLogs) {
    MenuLayer* menu = openMenu();
    // Emptied only after the menu is open, so it is the tap that meets the empty table.
    CsvManager::getInstance()->getCsvData("Hint.csv")->resetValue();
    asked();  // what the opening asked
    const sumiro::test::LogLines logs;
    tap(button(menu, "hint"));
    frames(1);
    EXPECT_TRUE(logs.contains("no hint to show"));
    EXPECT_EQ(played("yes.mp3"), (std::vector<int>{50, 50}));  // the opening, then the hint button
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(last<HintViewLayer>(), nullptr);
    EXPECT_TRUE(asked().empty());
}

TEST_F(MenuLayerTest, AWatchedVideoShowsTheHintAboveTheOpenMenu) {
    MenuLayer* menu = openMenu();
    Hint* hint = ProgressManager::getInstance()->getHint();
    // The id is kept from before the video, so the last check can build a fresh Hint from it and
    // read the opened state instead of relying on the earlier pointer.
    const std::string id = hint->getId();
    tap(button(menu, "hint"));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(popup()), MessageConstants::FrameLayer::HINT_MOVIE);
    EXPECT_TRUE(widget(popup(), "No")->isVisible());

    // The question appears before any video is loaded; availability counts only when Yes is
    // answered.
    activity().setVideoLoaded(true);
    answer("Yes");
    // The state is 1 from the start of the video until a menu's poll has handled its end, then 0.
    EXPECT_EQ(AdManager::RewardADState, 1);
    frames(30);  // the menu polls while the video plays
    EXPECT_EQ(last<HintViewLayer>(), nullptr);

    ASSERT_TRUE(activity().finishVideo());
    frames(1);
    EXPECT_EQ(AdManager::RewardADState, 0);
    ASSERT_NE(last<HintViewLayer>(), nullptr);
    EXPECT_TRUE(Hint::createWithId(id)->isOpen());
    EXPECT_EQ(last<MenuLayer>(), menu);
}

TEST_F(MenuLayerTest, WithoutAVideoTheMenuStaysOpenBehindTheNotice) {
    MenuLayer* menu = openMenu();
    tap(button(menu, "hint"));
    answer("Yes");
    // Leaves time for the question to give way to the notice, as popup() reads whichever
    // FrameLayer is the last one.
    seconds(1.3);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popupText(popup()), MessageConstants::FrameLayer::NOT_HINT_MOVIE);
    EXPECT_EQ(last<MenuLayer>(), menu);
    EXPECT_EQ(last<HintViewLayer>(), nullptr);
}

TEST_F(MenuLayerTest, PollingStopsWithTheMenuAndResumesInTheNextOne) {
    MenuLayer* menu = openMenu();
    activity().setVideoLoaded(true);
    // Starts the video without the hint button or its popup, so only a menu's poll can pick up the
    // reward.
    AdManager::getInstance()->showMovie();
    tap(button(menu, "close"));
    frames(kMenuFadeFrames + 1);
    ASSERT_EQ(last<MenuLayer>(), nullptr);

    ASSERT_TRUE(activity().finishVideo());
    frames(10);
    // The video has ended, but with no menu to poll, the state stays 1 and the reward waits.
    EXPECT_EQ(AdManager::RewardADState, 1);
    EXPECT_EQ(last<HintViewLayer>(), nullptr);

    // Opening alone settles the waiting reward; no further frames are stepped before the checks.
    openMenu();
    EXPECT_EQ(AdManager::RewardADState, 0);
    EXPECT_NE(last<HintViewLayer>(), nullptr);
}

TEST_F(MenuLayerTest, CloseFadesTheMenuOutAndChoosesThePanelAgain) {
    MenuLayer* menu = openMenu();
    asked();
    tap(button(menu, "close"));
    EXPECT_EQ(played("no.mp3"), std::vector<int>{80});
    EXPECT_EQ(asked(), Names{"showIntersAd"});
    tapAt(kMenuButton);  // blocked while it fades
    EXPECT_EQ(count<MenuLayer>(), 1);

    frames(kMenuFadeFrames + 1);
    EXPECT_EQ(last<MenuLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    // After 0.2 s the menu's panel goes; the room beneath then hides them all.
    EXPECT_EQ(asked(), (Names{"hidePanelView1", "hidePanelView1", "hidePanelView2"}));
    // A second opening shows that the block on the menu button ends with the fade.
    tapAt(kMenuButton);
    EXPECT_NE(last<MenuLayer>(), nullptr);
}

TEST_F(MenuLayerTest, BackLeavesForTheTitle) {
    MenuLayer* menu = openMenu();
    asked();
    const float volume = ember::Audio::getInstance()->getBackgroundMusicVolume();
    tap(button(menu, "back"));
    EXPECT_EQ(menu->getTag(), -1);
    EXPECT_EQ(played("yes.mp3"), (std::vector<int>{50, 50}));
    const Names calls = asked();  // the title's own calls come first
    // Guards the end() - 3 below, which needs at least three calls.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Names(calls.end() - 3, calls.end()),
              (Names{"hidePanelView1", "hidePanelView2", "hidePanelView1"}));
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    seconds(0.5);
    EXPECT_LT(ember::Audio::getInstance()->getBackgroundMusicVolume(), volume);  // fading out

    // 0.5 + 1.6 gives 2.1 s in all, the same wait the retry test uses for the change to the title.
    seconds(1.6);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_TRUE(tutorialSeen());  // progress stays
}

TEST_F(MenuLayerTest, RetryAsksFirstAndOnlyYesDropsTheProgress) {
    // The order matters: No leaves the menu open and the second round reuses it, while Yes ends on
    // the title.
    for (const char* reply : {"No", "Yes"}) {
        SCOPED_TRACE(reply);
        MenuLayer* menu = last<MenuLayer>() ? last<MenuLayer>() : openMenu();
        tap(button(menu, "retry"));
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(popupText(popup()), MessageConstants::FrameLayer::NEW_GAME);
        answer(reply);
        seconds(2.1);
        const bool yes = std::string(reply) == "Yes";
        EXPECT_EQ(tutorialSeen(), !yes);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(),
                  yes ? SceneManager::TITLE : SceneManager::GAME);
        if (!yes) {
            EXPECT_EQ(last<MenuLayer>(), menu);
        }
    }
}

TEST_F(MenuLayerTest, SettingsOpenAboveTheMenu) {
    MenuLayer* menu = openMenu();
    asked();
    tap(button(menu, "setting"));
    auto* settings = last<SettingLayer>();
    ASSERT_NE(settings, nullptr);
    const auto& children = game->getChildren();
    // Compares places in the child list, where settings must come after the menu.
    EXPECT_GT(std::find(children.begin(), children.end(), settings),
              std::find(children.begin(), children.end(), menu));
    EXPECT_EQ(asked(), Names{"hidePanelView1"});
    EXPECT_EQ(last<MenuLayer>(), menu);
}

TEST_F(MenuLayerTest, ThePrivacyEntryOpensThePolicyInsideTheMenu) {
    MenuLayer* menu = openMenu();
    ember::Audio::getInstance()->clearCalls();
    tapAt(ember::Vec2(320, 368));
    QuibYSZC* policy = nullptr;
    // Searches only the menu's direct children, which is what proves that the policy lies inside
    // the menu.
    for (ember::Node* child : menu->getChildren()) {
        if (auto* found = dynamic_cast<QuibYSZC*>(child)) policy = found;
    }
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->getLocalZOrder(), MenuLayer::PRIVACY_DEPTH);
    EXPECT_EQ(played("yes.mp3"), std::vector<int>{50});
}

TEST_F(MenuLayerTest, WithoutItsSceneFileTheMenuLeavesAtOnce) {
    // Without search paths the scene file cannot be found. The menu is still created and exists
    // right after the tap, then removes itself and clears the open flag on the next frame.
    ember::FileUtils::getInstance()->resetSearchPaths();
    tapAt(kMenuButton);
    ASSERT_NE(last<MenuLayer>(), nullptr);
    frames(1);
    EXPECT_EQ(last<MenuLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(MenuLayerTest, TheTutorialOpenerClosesTheMenuFirst) {
    MenuLayer* menu = openMenu();
    // Called directly rather than through a button; the menu must go through its usual fade before
    // the tutorial is checked.
    menu->showTutorialLayer();
    frames(kMenuFadeFrames + 1);
    EXPECT_EQ(last<MenuLayer>(), nullptr);
    EXPECT_NE(last<TutorialLayer>(), nullptr);
}

}  // namespace
