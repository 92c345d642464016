/*
 * Opens the settings over the menu and checks how the two volume sliders read, snap, apply and
 * save their values. Stored volumes are shown at opening, each frame cuts both sliders down to a
 * full ten, the music follows at its factor times the percent, and closing stores the result. The
 * stored volumes and the memo pad flag live in shared managers, so the tests set them before
 * opening.
 */
#include "Screens/SettingLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SoundManager.h"
#include "MenuFixture.h"
#include "ember/Audio.h"
#include "ember/Slider.h"
#include "ember/Stage.h"
#include "ember/TextWidget.h"

namespace {

// 60 frames make the second; one more lets the end of the fade take effect.
constexpr int kFadeFrames = 61;  // 1 s

// The settings opened from the menu, with the stored volumes set first.
class SettingLayerTest : public sumiro::test::MenuFixture {
protected:
    SettingLayer* openSettings(int se = 100, int bgm = 100) {
        // Saved before the settings open, because the sliders take their start values from the
        // store at that moment.
        DataManager::getInstance()->saveSeVolume(se);
        DataManager::getInstance()->saveBgmVolume(bgm);
        MenuLayer* menu = openMenu();
        tapOn(widget(menu, "setting"));
        auto* settings = last<SettingLayer>();
        EXPECT_NE(settings, nullptr);
        frames(kFadeFrames);
        // Drops the calls and, below, the sounds of the opening, so tests see only what they
        // cause.
        asked();
        ember::Audio::getInstance()->clearCalls();
        return settings;
    }
    static ember::Slider* slider(const SettingLayer* settings, const char* name) {
        return dynamic_cast<ember::Slider*>(settings->findDescendantByName(name));
    }
    static std::string label(const ember::Slider* slider) {
        auto* text = slider->getChildByName<ember::TextWidget>("label");
        return text ? text->getString() : "<no label>";
    }
    static float musicVolume() { return ember::Audio::getInstance()->getBackgroundMusicVolume(); }
    static float factor() { return SoundManager::getInstance()->getDefaultBgmVolume(); }
    // A drag along the slider from one percent to another, both as points of its bar.
    void drag(const ember::Slider* bar, int from, int to) {
        // Turns a percent into a point on the bar: 57 on a bar 200 wide is x = 114, at half its
        // height.
        const auto at = [bar](int percent) {
            const ember::Size size = bar->getContentSize();
            return bar->convertToWorldSpace(
                ember::Vec2(size.width * static_cast<float>(percent) / 100, size.height / 2));
        };
        auto* stage = ember::Stage::getInstance();
        // The touch is left held, so the caller can check the slider during the drag and must end
        // the touch itself.
        stage->touchBegan(at(from));
        stage->touchMoved(at(to));
    }
};

TEST_F(SettingLayerTest, TheSlidersStartAtTheStoredVolumes) {
    SettingLayer* settings = openSettings(70, 40);
    EXPECT_EQ(slider(settings, "se")->getPercent(), 70);
    EXPECT_EQ(label(slider(settings, "se")), "70 %");
    EXPECT_EQ(slider(settings, "bgm")->getPercent(), 40);
    EXPECT_EQ(label(slider(settings, "bgm")), "40 %");
    EXPECT_FLOAT_EQ(musicVolume(), factor() * 0.4f);
}

TEST_F(SettingLayerTest, ADraggedSliderSnapsToItsTenAndTheMusicFollows) {
    SettingLayer* settings = openSettings();
    ember::Slider* bgm = slider(settings, "bgm");
    drag(bgm, 30, 57);
    EXPECT_EQ(bgm->getPercent(), 50);
    EXPECT_EQ(label(bgm), "50 %");
    // The slider and its label snap during the move itself; the music takes the new volume on the
    // next frame.
    frames(1);
    EXPECT_FLOAT_EQ(musicVolume(), factor() * 0.5f);
    ember::Stage::getInstance()->touchEnded(ember::Vec2());
}

TEST_F(SettingLayerTest, EachFrameSnapsBothSliders) {
    SettingLayer* settings = openSettings();
    struct Case {
        int percent;
        int snapped;
    };
    // Values are cut down, not rounded: 99 becomes 90, and only 100 itself gives 100.
    const Case cases[] = {{0, 0}, {9, 0}, {10, 10}, {57, 50}, {95, 90}, {99, 90}, {100, 100}};
    for (const char* name : {"se", "bgm"}) {
        for (const Case& c : cases) {
            ember::Slider* bar = slider(settings, name);
            // Set from code without a touch, so the snapping seen below comes from the frame step.
            bar->setPercent(c.percent);
            frames(1);
            EXPECT_EQ(bar->getPercent(), c.snapped) << name << " " << c.percent;
            EXPECT_EQ(label(bar), std::to_string(c.snapped) + " %") << name << " " << c.percent;
        }
    }
    // The last case left the music slider at 100, so the music must now be at full factor.
    frames(1);
    EXPECT_EQ(musicVolume(), factor());  // exactly the track's factor at 100
}

TEST_F(SettingLayerTest, ClosingSavesTheSnappedValuesAndSoundsAtTheNewVolume) {
    SettingLayer* settings = openSettings();
    slider(settings, "se")->setPercent(57);
    slider(settings, "bgm")->setPercent(30);
    frames(1);
    auto* close = widget(settings, "close");
    tapOn(close);
    // Switched off at the first tap, so a second one during the fade cannot close it again.
    EXPECT_FALSE(close->isTouchEnabled());
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 50);
    EXPECT_EQ(DataManager::getInstance()->getBgmVolume(), 30);
    EXPECT_EQ(played("no.mp3"), std::vector<int>{40});  // 50 % of the factor 0.8

    frames(kFadeFrames);
    EXPECT_EQ(last<SettingLayer>(), nullptr);
    EXPECT_EQ(asked(), (Names{"showPanelView1"}));  // the menu's panel returns
    EXPECT_NE(last<MenuLayer>(), nullptr);
}

TEST_F(SettingLayerTest, TheMemoPadIsOffWhileOpenWhateverItWasBefore) {
    for (const bool before : {true, false}) {
        // Both starting values are tried because closing must always turn the pad on, not put the
        // earlier value back.
        MemoManager::getInstance()->enableFlg = before;
        // Created without the menu and added straight to the game, so nothing else sets the flag.
        auto* settings = SettingLayer::create();
        ASSERT_NE(settings, nullptr);
        game->addChild(settings);
        EXPECT_FALSE(MemoManager::getInstance()->enableFlg) << before;
        frames(kFadeFrames);
        tapOn(widget(settings, "close"));
        frames(kFadeFrames);
        EXPECT_EQ(last<SettingLayer>(), nullptr) << before;
        EXPECT_TRUE(MemoManager::getInstance()->enableFlg) << before;
    }
}

}  // namespace
