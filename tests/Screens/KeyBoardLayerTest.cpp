/*
 * Checks the on-screen keypad: sliding in and out, editing an entry of up to six characters, and
 * what remains of the entry after closing. Each test starts with a keypad that is fully up, and
 * taps go to keys looked up by name. Being shown and being visible are separate states: on close
 * the first ends at once, the second when the slide is over. Tests that need an empty entry
 * replace the keypad, because the entry normally survives closing.
 */
#include "Screens/KeyBoardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Manager/GameManager.h"
#include "SceneLayerFixture.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::LogLines;
constexpr int kSlideFrames = 12;  // 0.2 s
constexpr float kPanelHeight = 480;

// A keypad on the current scene layer, shown and slid all the way up.
class KeyBoardLayerTest : public sumiro::test::SceneLayerFixture {
protected:
    void SetUp() override {
        SceneLayerFixture::SetUp();
        keypad = openKeypad();
    }

    // Returns only after the whole slide, when the timed touch block is over and taps reach the
    // keys.
    KeyBoardLayer* openKeypad() {
        auto* created = KeyBoardLayer::create();
        EXPECT_NE(created, nullptr);
        layer->addChild(created);
        created->show();
        frames(kSlideFrames);
        return created;
    }
    // The keypad's first child is the root of its scene file. The sliding "key" panel and the
    // close button are siblings below that root, while the single keys are children of the panel.
    ember::Node* panel() const { return keypad->getChildren().front()->getChildByName("key"); }
    ember::Widget* key(const std::string& name) const { return panel()->getChildByName<ember::Widget>(name); }
    ember::Widget* closeButton() const {
        return keypad->getChildren().front()->getChildByName<ember::Widget>("close");
    }
    void type(const std::vector<std::string>& keys) {
        for (const std::string& name : keys)
            tapOn(key(name));
    }

    KeyBoardLayer* keypad = nullptr;
};

TEST_F(KeyBoardLayerTest, ItIsCreatedHiddenAndSlidesUpWithInputBlockedAndDownOnClose) {
    auto* fresh = KeyBoardLayer::create();
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_FALSE(fresh->isShown());
    EXPECT_EQ(fresh->getText(), "");
    layer->addChild(fresh);
    ember::Node* freshPanel = fresh->getChildren().front()->getChildByName("key");
    EXPECT_EQ(freshPanel->getPosition(), ember::Vec2(320, 0));

    fresh->show();
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_TRUE(fresh->isShown());
    // One frame short of the end: the panel has not arrived and touches are still blocked. The
    // next frame completes both.
    frames(kSlideFrames - 1);
    EXPECT_LT(freshPanel->getPositionY(), kPanelHeight);
    EXPECT_FALSE(reachesBeneath());  // the timed block
    frames(1);
    EXPECT_EQ(freshPanel->getPosition(), ember::Vec2(320, kPanelHeight));
    EXPECT_TRUE(reachesBeneath());

    fresh->close();
    EXPECT_FALSE(fresh->isShown());
    // Closing takes the same 12 frames, and the layer has to stay visible until the last one or
    // the slide would not be seen.
    frames(kSlideFrames - 1);
    EXPECT_TRUE(fresh->isVisible());
    frames(1);
    EXPECT_EQ(freshPanel->getPosition(), ember::Vec2(320, 0));
    EXPECT_FALSE(fresh->isVisible());
}

TEST_F(KeyBoardLayerTest, KeysEditTheEntryUpToSixCharacters) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::string entry;
    };
    // In the last case 9 8 7 6 5 4 fills all six places, back leaves "98765", 0 makes "987650",
    // and the final 1 is dropped as a seventh character.
    const Case cases[] = {
        {"digits in order", {"1", "2", "0"}, "120"},
        {"back on an empty entry", {"back", "back"}, ""},
        {"back removes the last one", {"4", "5", "back", "6"}, "46"},
        {"a seventh digit is ignored", {"1", "2", "3", "4", "5", "6", "7"}, "123456"},
        {"room again after back", {"9", "8", "7", "6", "5", "4", "back", "0", "1"}, "987650"},
    };
    for (const Case& c : cases) {
        // Replaced for each case so that one entry does not run into the next.
        keypad->removeFromParent();
        keypad = openKeypad();
        type(c.keys);
        EXPECT_EQ(keypad->getText(), c.entry) << c.name;
    }
}

TEST_F(KeyBoardLayerTest, ClosingKeepsTheEntryUnlessItIsAWrongSixCharacterCode) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        bool byOk;
        std::string afterASecond;
    };
    const std::string code = KeyBoardLayer::PASSCODE;
    std::vector<std::string> codeKeys;
    // Builds a one-character string for each digit, which is also the name of its key.
    for (const char digit : code)
        codeKeys.emplace_back(1, digit);
    // Picks a six-digit entry that differs from the pass code whatever that constant is set to.
    const std::string wrong = code == "123456" ? "654321" : "123456";
    std::vector<std::string> wrongKeys;
    for (const char digit : wrong)
        wrongKeys.emplace_back(1, digit);
    const Case cases[] = {
        {"the pass code", codeKeys, true, code},
        {"a wrong code", wrongKeys, true, ""},
        {"a wrong code closed by the close button", wrongKeys, false, ""},
        {"a short entry", {"1", "2", "3"}, true, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keypad->removeFromParent();
        keypad = openKeypad();
        type(c.keys);
        const std::string typed = keypad->getText();
        tapOn(c.byOk ? key("ok") : closeButton());
        EXPECT_FALSE(keypad->isShown());
        // A wrong code is wiped one second after closing, so at 59 frames the entry must still be
        // as typed and at 60 it is gone. "123" stays because it is shorter than six characters.
        frames(59);
        EXPECT_EQ(keypad->getText(), typed);
        frames(1);
        EXPECT_EQ(keypad->getText(), c.afterASecond);
    }
}

TEST_F(KeyBoardLayerTest, AKeyClicksAndShadesWhilePressedAndActsOnlyWhenReleasedOnIt) {
    ember::Widget* five = key("5");
    ember::Node* shade = five->getChildByName("black");
    const ember::Vec2 middle = five->convertToWorldSpace(ember::Vec2(100, 55));
    auto* stage = ember::Stage::getInstance();

    stage->touchBegan(middle);
    // The click comes with the press, before the key has done anything.
    EXPECT_EQ(effects(), std::vector<std::string>{"vanity_btn.mp3 at 0.50"});
    frames(6);  // 0.1 s
    // 51 is a fifth of 255, reached after 0.1 s.
    EXPECT_EQ(shade->getOpacity(), 51);
    stage->touchEnded(middle);
    EXPECT_EQ(shade->getOpacity(), 0);
    EXPECT_EQ(keypad->getText(), "5");

    stage->touchBegan(middle);
    frames(3);
    EXPECT_GT(shade->getOpacity(), 0);
    stage->touchMoved(middle + ember::Vec2(0, 200));
    stage->touchEnded(middle + ember::Vec2(0, 200));  // off the key: cancelled
    // After a cancelled press the shade gets six frames to disappear, whereas a release on the key
    // clears it at once. The entry stays "5" and does not become "55".
    frames(6);
    EXPECT_EQ(shade->getOpacity(), 0);
    EXPECT_EQ(keypad->getText(), "5");
}

TEST_F(KeyBoardLayerTest, TouchesBesideTheKeysReachWhatLiesBeneath) {
    EXPECT_TRUE(reachesBeneath(ember::Vec2(320, 800)));  // above the keypad
    EXPECT_TRUE(reachesBeneath(ember::Vec2(215, 355)));  // between two keys
    tapOn(key("3"));
    // The two touches beside the keys were counted by the floor; the tap on the 3 was not, so a
    // key keeps its own touch.
    EXPECT_EQ(floorTaps, 2);
    EXPECT_EQ(keypad->getText(), "3");
}

TEST_F(KeyBoardLayerTest, OnlyTheCloseButtonWaitsWhileATapIsBeingIgnored) {
    GameManager::isTouch = true;
    tapOn(closeButton());
    EXPECT_TRUE(keypad->isShown());
    // Both keys work although the flag is still set: 7 is entered and ok closes the keypad, which
    // the close button has just failed to do.
    type({"7", "ok"});
    EXPECT_EQ(keypad->getText(), "7");
    EXPECT_FALSE(keypad->isShown());
}

TEST_F(KeyBoardLayerTest, ShowingItWhileItSlidesAwayKeepsItShown) {
    keypad->close();
    // Halfway down, so close() still has its hiding ahead of it when show() is called.
    frames(kSlideFrames / 2);
    keypad->show();
    // 36 frames outlast both the rest of the old slide and a full new one; a leftover hide would
    // have struck by then.
    frames(kSlideFrames * 3);
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(panel()->getPosition(), ember::Vec2(320, kPanelHeight));
}

TEST_F(KeyBoardLayerTest, AFileWithoutItsKeypadGivesALayerThatOnlyShowsAndHides) {
    searchOnly("KeyBoardLayer.csb", R"({ "kind": "node", "size": [640, 1136], "children": [
        { "kind": "button", "name": "close", "pos": [590, 530], "size": [80, 80], "touch": true } ] })");
    LogLines logs;
    auto* bare = KeyBoardLayer::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(logs.contains("KeyBoardLayer: KeyBoardLayer.csb has no \"key\""));
    layer->addChild(bare);
    bare->show();
    frames(kSlideFrames);
    EXPECT_TRUE(bare->isVisible());
    // Without a panel there is nothing to slide, so the layer is hidden at once, with no frame run
    // in between.
    tapOn(bare->getChildren().front()->getChildByName<ember::Widget>("close"));
    EXPECT_FALSE(bare->isVisible());
    EXPECT_FALSE(bare->isShown());
}

}  // namespace
