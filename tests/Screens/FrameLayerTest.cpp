/*
 * Opens popups over a scene layer and checks their buttons, fades, sounds, callback and hold on
 * input, as well as their effect on the activity's panels. A popup puts itself on the current
 * scene's layer, so the tests find it among the layer's children. Opening and closing each take a
 * second, and a popup reacts to a tap only between the two; the tests therefore wait a second
 * before tapping and a little over one before expecting it gone. A derived fixture adds a real
 * game scene for the panel that comes back after closing.
 */
#include "Screens/FrameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Data/Constants.h"
#include "Data/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "SceneLayerFixture.h"
#include "Screens/GameScene.h"
#include "Screens/Scene.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
using sumiro::test::SceneLayerFixture;
namespace Message = MessageConstants::FrameLayer;

// The scene layer of SceneLayerFixture with full effects volume.
class FrameLayerTest : public SceneLayerFixture {
protected:
    void SetUp() override {
        SceneLayerFixture::SetUp();
        // The effect volumes are compared as text, such as "yes.mp3 at 0.50", so the user's
        // setting must not scale them down.
        DataManager::getInstance()->saveSeVolume(100);
    }

    // Lists the popups in the order of the layer's children; a newly opened one is expected at the
    // back.
    std::vector<FrameLayer*> popups() const {
        std::vector<FrameLayer*> found;
        for (ember::Node* child : layer->getChildren()) {
            if (auto* popup = dynamic_cast<FrameLayer*>(child)) found.push_back(popup);
        }
        return found;
    }

    static ember::Node* frameOf(FrameLayer* popup) {
        return popup->getChildByName(Constants::FrameLayer::FRAME);
    }
    // Needs a popup whose scene file was loaded, because the frame is used without a check.
    static ember::Button* button(FrameLayer* popup, const char* name) {
        return frameOf(popup)->getChildByName<ember::Button>(name);
    }

    void tapButton(FrameLayer* popup, const char* name) { tapOn(button(popup, name)); }
};

TEST_F(FrameLayerTest, EachKindShowsItsButtons) {
    struct Case {
        FrameLayer::FrameType type;
        bool yes;
        bool no;
        const char* yesTitle;
        float yesX;
        float textY;
    };
    // The first kind has no visible button, the second a single one moved to x 280 with its own
    // title, the third both. The text sits 20 lower when there are no buttons.
    const Case cases[] = {
        {FrameLayer::FrameType(0), false, false, "是", 150, 210},
        {FrameLayer::FrameType(1), true, false, "好", 280, 230},
        {FrameLayer::FrameType(2), true, true, "是", 150, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Popups of earlier cases stay open, so the count is compared with the one before and not
        // with 1.
        const size_t before = popups().size();
        FrameLayer* popup =
            FrameLayer::createWithText(c.type, Message::ITEM_MAX, FrameLayer::fileName::WARNING);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popups().size(), before + 1);  // on screen at once, and only once
        EXPECT_EQ(popups().back(), popup);
        EXPECT_EQ(popup->getLocalZOrder(), 100);

        ember::Node* frame = frameOf(popup);
        ASSERT_NE(frame, nullptr);
        // On the layer at once but still transparent: the fade has not begun.
        EXPECT_EQ(frame->getOpacity(), 0);
        EXPECT_EQ(button(popup, "Yes")->isVisible(), c.yes);
        EXPECT_EQ(button(popup, "No")->isVisible(), c.no);
        EXPECT_EQ(button(popup, "Yes")->getTitleText(), c.yesTitle);
        EXPECT_EQ(button(popup, "No")->getTitleText(), "否");
        EXPECT_FLOAT_EQ(button(popup, "Yes")->getPositionX(), c.yesX);
        auto* text = frame->getChildByName<ember::TextWidget>("text");
        EXPECT_EQ(text->getString(), Message::ITEM_MAX);
        EXPECT_FLOAT_EQ(text->getPositionY(), c.textY);
        EXPECT_EQ(frame->getChildByName<ember::ImageView>("image")->getTextureFile(),
                  FrameLayer::fileName::WARNING);
    }
}

TEST_F(FrameLayerTest, OpeningFadeBlocksInputForASecond) {
    FrameLayer* popup = FrameLayer::createWithText(FrameLayer::FrameType(1), Message::ITEM_MAX,
                                                   FrameLayer::fileName::WARNING);
    seconds(0.5);
    EXPECT_GT(frameOf(popup)->getOpacity(), 0);
    EXPECT_LT(frameOf(popup)->getOpacity(), 255);
    // The button is already half visible here, yet the tap must be swallowed: no sound is heard.
    // The same tap half a second later works.
    tapButton(popup, "Yes");
    EXPECT_TRUE(effects().empty());
    seconds(0.5);
    EXPECT_EQ(frameOf(popup)->getOpacity(), 255);
    tapButton(popup, "Yes");
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3 at 0.50"});
}

TEST_F(FrameLayerTest, SingleButtonClosesWithYesSoundAndFadesAway) {
    FrameLayer::createWithText(FrameLayer::FrameType(1), Message::NOT_HINT_MOVIE,
                               FrameLayer::fileName::WARNING);
    seconds(1.0);
    GameManager::isTouch = true;  // the popup's buttons do not look at it
    tapButton(popups().front(), "Yes");
    EXPECT_EQ(effects(), std::vector<std::string>{"yes.mp3 at 0.50"});
    // The closing fade lasts a second: at 0.9 seconds the popup is still there and partly
    // transparent, at 1.1 it has been removed.
    seconds(0.9);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_LT(frameOf(popups().front())->getOpacity(), 255);
    seconds(0.2);
    EXPECT_TRUE(popups().empty());
}

TEST_F(FrameLayerTest, YesRunsTheCallbackAndNoDoesNot) {
    struct Case {
        const char* button;
        std::vector<std::string> sounds;
        int callbacks;
    };
    const Case cases[] = {
        {"Yes", {"yes.mp3 at 0.50"}, 1},
        {"No", {"no.mp3 at 0.80"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Clears the recorded sounds, as the lists below must hold those of this case alone.
        ember::Audio::getInstance()->reset();
        FrameLayer* popup = FrameLayer::createWithText(FrameLayer::FrameType(2), Message::NEW_GAME,
                                                       FrameLayer::fileName::WARNING);
        int callbacks = 0;
        size_t soundsBeforeCallback = 0;
        // The callback refers to locals of this loop pass, so the popup has to be gone before the
        // pass ends, which the last check confirms. Noting the number of sounds inside the
        // callback shows the order: the button's sound is played before the callback runs.
        popup->setTouchEvent([&] {
            ++callbacks;
            soundsBeforeCallback = effects().size();
        });
        seconds(1.0);
        tapButton(popup, c.button);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(effects(), c.sounds);
        if (c.callbacks) {
            EXPECT_EQ(soundsBeforeCallback, 1u);
        }
        // A second tap on either button while it closes does nothing.
        frames(1);
        // Both buttons are tried, because the one not tapped first could otherwise still fire;
        // with "No" first, a late "Yes" would run the callback.
        tapButton(popup, "Yes");
        tapButton(popup, "No");
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(effects(), c.sounds);
        seconds(1.0);
        EXPECT_TRUE(popups().empty());
    }
}

TEST_F(FrameLayerTest, ButtonsAloneAreLockedAfterTheirTap) {
    FrameLayer* popup = FrameLayer::createWithText(FrameLayer::FrameType(2), Message::NEW_GAME,
                                                   FrameLayer::fileName::WARNING);
    seconds(1.0);
    tapButton(popup, "No");
    // Tapping "No" locks "Yes" too, and does so within the tap, before another frame passes.
    EXPECT_FALSE(button(popup, "Yes")->isTouchEnabled());
    EXPECT_FALSE(button(popup, "No")->isTouchEnabled());
}

TEST_F(FrameLayerTest, TouchesBesideTheFrameReachNothingBeneath) {
    FrameLayer::createWithText(FrameLayer::FrameType(1), Message::ITEM_MAX, FrameLayer::fileName::WARNING);
    seconds(1.0);
    // Points off the popup's button, two of them near the corners of the screen. The popup has to
    // swallow taps over the whole screen and not just on its frame.
    for (const ember::Vec2 point : {ember::Vec2(20, 20), ember::Vec2(620, 1100), ember::Vec2(320, 900)})
        tapAt(point);
    EXPECT_EQ(floorTaps, 0);
    tapButton(popups().front(), "Yes");
    seconds(1.1);
    // Repeats the first point after the popup has gone. The count of 1 proves that a tap there
    // does reach the floor, so the 0 above was the popup's doing.
    tapAt(ember::Vec2(20, 20));
    EXPECT_EQ(floorTaps, 1);
}

TEST_F(FrameLayerTest, OnlyTheBonusAnnouncementIsEnlarged) {
    struct Case {
        const char* text;
        float scale;
    };
    for (const Case& c :
         {Case{Message::GINGER, 1.2f}, Case{Message::EN_GINGER, 1.2f}, Case{Message::ITEM_MAX, 1.0f}}) {
        SCOPED_TRACE(c.text);
        FrameLayer* popup =
            FrameLayer::createWithText(FrameLayer::FrameType(1), c.text, FrameLayer::fileName::WARNING);
        // The scale is set on the text and depends on which message is given, in either language;
        // other texts keep scale 1.
        EXPECT_FLOAT_EQ(frameOf(popup)->getChildByName("text")->getScale(), c.scale);
    }
}

TEST_F(FrameLayerTest, OpeningHidesTheShownPanel) {
    // Panels are numbered from 0 here and from 1 in the activity's method names, so panel 2 is
    // hidden by hidePanelView3. After hiding, -1 stands for no panel.
    AdManager::getInstance()->showNativeMovie(2);
    // Drops the calls made by showing the panel, leaving the hide as the one call expected.
    StandInActivity::getInstance().clearCalls();
    FrameLayer::createWithText(FrameLayer::FrameType(1), Message::ITEM_MAX, FrameLayer::fileName::WARNING);
    EXPECT_EQ(AdManager::getInstance()->getCurrentPanel(), -1);
    const auto& calls = StandInActivity::getInstance().getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "hidePanelView3");
}

// A later game on screen whose visible state calls for the activity's first panel (the menu).
class FrameLayerOnGameTest : public FrameLayerTest {
protected:
    // The condition is completed before the game scene is created, so it starts as a later game.
    // The menu flag is set once the scene is on screen, and the calls are cleared last, so that
    // panelShows counts nothing from this preparation.
    void SetUp() override {
        FrameLayerTest::SetUp();
        ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType::TUTORIAL);
        auto* scene = ember::Scene::create();
        auto* game = GameScene::create();
        scene->addChild(game);
        SceneManager::getInstance()->currentScene = game;
        ember::Stage::getInstance()->replaceScene(scene);
        frames(1);
        GameManager::getInstance()->setMenuLayerFlg(true);
        StandInActivity::getInstance().clearCalls();
    }
    void TearDown() override {
        // Takes back the flag from SetUp before the base fixture is torn down.
        GameManager::getInstance()->setMenuLayerFlg(false);
        FrameLayerTest::TearDown();
    }
    // Counts the requests for the first panel since the calls were last cleared; each comparison
    // adds 0 or 1.
    static int panelShows() {
        int count = 0;
        for (const auto& call : StandInActivity::getInstance().getCalls())
            count += call.method == "showPanelView1";
        return count;
    }
};

TEST_F(FrameLayerOnGameTest, ThePanelIsDecidedAgainAtTheEndOfTheCloseAndWhenThePopupGoes) {
    FrameLayer* popup = FrameLayer::createWithText(FrameLayer::FrameType(1), Message::ITEM_MAX,
                                                   FrameLayer::fileName::WARNING);
    seconds(1.0);
    tapButton(popup, "Yes");
    seconds(0.9);
    // Nothing is shown while the popup is still fading, or the panel would come up over a popup
    // that has not left yet.
    EXPECT_EQ(panelShows(), 0);
    seconds(0.2);
    EXPECT_EQ(panelShows(), 2);  // the fade's end, then the destructor
}

TEST_F(FrameLayerTest, WithoutItsSceneFileThePopupStaysOffScreen) {
    // With no search paths the popup's scene file cannot be found.
    ember::FileUtils::getInstance()->resetSearchPaths();
    LogLines log;
    FrameLayer* popup = FrameLayer::createWithText(FrameLayer::FrameType(2), Message::NEW_GAME,
                                                   FrameLayer::fileName::WARNING);
    // The caller still gets an object and may set its callback as usual, so code opening a popup
    // needs no special case for a failed load.
    ASSERT_NE(popup, nullptr);
    popup->setTouchEvent([] {});
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(log.contains("the popup is not shown"));
    frames(1);
    tapAt(ember::Vec2(320, 568));
    // The tap reaches the floor, so the failed popup has not left an unseen blocker behind.
    EXPECT_EQ(floorTaps, 1);
}

}  // namespace
