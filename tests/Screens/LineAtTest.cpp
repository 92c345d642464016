/*
 * Follows the popup frame by frame through its bounce-in, its close button, a tap on its picture
 * and scene files it cannot be built from. For a working popup, open() creates and shows it on the
 * fixture's scene layer, and the test then advances frames and checks scale, opacity, touches and
 * presence on the layer. The opening animation takes 30 frames but its touch blocker stands for
 * 42, so a test has to wait out the blocker before a tap counts.
 */
#include "Screens/LineAt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/NativeLauncher.h"
#include "App/StandInActivity.h"
#include "Manager/DataManager.h"
#include "SceneLayerFixture.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
constexpr int kOpenFrames = 30;   // 0.5 s
constexpr int kBlockFrames = 42;  // 0.7 s

// A popup created and shown on the current scene layer.
class LineAtTest : public sumiro::test::SceneLayerFixture {
protected:
    void SetUp() override { SceneLayerFixture::SetUp(); }
    LineAt* open() {
        auto* popup = LineAt::create();
        EXPECT_NE(popup, nullptr);
        popup->show();
        return popup;
    }
    static ember::Widget* part(LineAt* popup, const char* name) {
        return popup->getFrame()->getChildByName<ember::Widget>(name);
    }
    // Compares pointers only and never reads through the popup, so it can still be asked after
    // closing has taken the popup off the layer.
    bool onScreen(const LineAt* popup) const {
        const auto& children = layer->getChildren();
        return std::find(children.begin(), children.end(), popup) != children.end();
    }
};

TEST_F(LineAtTest, ItOpensWithABounceAndStoresTheMarker) {
    EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
    LineAt* popup = open();
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    ASSERT_TRUE(onScreen(popup));
    EXPECT_EQ(popup->getLocalZOrder(), 100);
    ember::Node* frame = popup->getFrame();
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(frame->getScale(), 0);

    struct Step {
        int frames;
        float scale;
        bool faded;
    };
    // The fade lasts longer than the growth: at the 1.2 overshoot the frame is not yet opaque, and
    // full opacity is due at frame 30.
    const Step steps[] = {{24, 1.2f, false}, {6, 1.0f, true}};  // 0.4 s up, 0.1 s back
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_FLOAT_EQ(frame->getScale(), s.scale);
        EXPECT_EQ(frame->getOpacity() == 255, s.faded);
    }
}

TEST_F(LineAtTest, ItsCloseButtonWaitsForTheOpeningThenShrinksThePopupAway) {
    LineAt* popup = open();
    ember::Widget* close = part(popup, "close");
    frames(kBlockFrames - 2);
    tapOn(close);  // the opening's blocker still stands
    ASSERT_TRUE(onScreen(popup));
    EXPECT_TRUE(close->isTouchEnabled());
    frames(1);

    StandInActivity::getInstance().clearCalls();
    tapOn(close);
    // The accepted tap disables the button at once, so a second tap during the shrinking cannot
    // start another close.
    EXPECT_FALSE(close->isTouchEnabled());
    ember::Node* frame = popup->getFrame();
    // Closing mirrors the opening: 6 frames up to 1.2, then 24 down. After 6 + 23 frames the popup
    // is still on the layer, and the 30th removes it.
    frames(6);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.2f);
    EXPECT_GT(frame->getOpacity(), 0);
    frames(kOpenFrames - 7);
    ASSERT_TRUE(onScreen(popup));
    frames(1);
    EXPECT_FALSE(onScreen(popup));
    EXPECT_TRUE(StandInActivity::getInstance().getCalls().empty());  // the notification needs no call here
    EXPECT_EQ(floorTaps, 0);
    frames(kBlockFrames);
    EXPECT_TRUE(reachesBeneath());
}

TEST_F(LineAtTest, ThePictureOpensTheAccountPageAndNothingBeneathIsTouched) {
    LineAt* popup = open();
    frames(kBlockFrames);
    StandInActivity::getInstance().clearCalls();
    tapOn(part(popup, "image"));
    const auto& calls = StandInActivity::getInstance().getCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "jumpUrl");
    EXPECT_EQ(calls[0].arguments, std::vector<StandInActivity::Argument>{std::string(LineAt::ACCOUNT_URL)});
    EXPECT_FALSE(reachesBeneath(ember::Vec2(40, 40)));
    EXPECT_TRUE(onScreen(popup));
}

TEST_F(LineAtTest, AFileWithoutAFrameToCloseGivesAPopupThatIsNeverShown) {
    // No children, a frame without its close button, and unparsable text. The second counts as
    // having no frame too: getFrame() is null although the file names one.
    const char* const files[] = {
        R"({ "kind": "node", "size": [640, 1136] })",
        R"({ "kind": "node", "size": [640, 1136], "children": [
            { "kind": "sprite", "name": "frame", "size": [560, 720], "children": [
              { "kind": "image", "name": "image", "size": [440, 440], "touch": true } ] } ] })",
        "not a scene file",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        searchOnly("LineAt.csb", file);
        LogLines logs;
        auto* popup = LineAt::create();
        ASSERT_NE(popup, nullptr);
        popup->show();
        popup->runAnimation(false);
        EXPECT_EQ(popup->getFrame(), nullptr);
        EXPECT_FALSE(onScreen(popup));
        EXPECT_TRUE(logs.contains("LineAt: the popup has no frame and is not shown"));
        EXPECT_FALSE(DataManager::getInstance()->isShowLineAt());
        EXPECT_TRUE(reachesBeneath());
    }
}

}  // namespace
