/*
 * Opens a hint view over the open menu and checks its fade-in, its text, its close button and what
 * it does without its scene file. SetUp opens the menu and then drains the requests that asked
 * collects, so a test sees only what the view itself asks of the menu's panel. While a view is
 * open, a flag in GameManager is raised and the panel is hidden; closing undoes both once the
 * fade-out has ended.
 */
#include "Screens/HintViewLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "App/BaseLayer.h"
#include "Common/CsvData.h"
#include "Data/CsvConstants.h"
#include "Data/Hint.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "MenuFixture.h"
#include "ember/Audio.h"
#include "ember/FileUtils.h"
#include "ember/TextWidget.h"

namespace {

// 60 frames at 60 a second, plus one.
constexpr int kFadeFrames = 61;  // 1 s
constexpr char kHint[] = "3001";

// A hint view over the open menu, as a watched video leaves it; the menu's panel is showing.
class HintViewLayerTest : public sumiro::test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenu();
        // Reading the list also empties it; this drops what opening the menu has asked for.
        asked();
    }
    HintViewLayer* openView() {
        HintViewLayer* view = HintViewLayer::create(Hint::createWithId(kHint));
        // ASSERT_NE cannot be used in a function that returns a value, so a failed create is
        // reported and nullptr handed on.
        EXPECT_NE(view, nullptr);
        if (view) game->addChild(view, 120);
        return view;
    }
    static std::string shownText(const HintViewLayer* view) {
        auto* text = dynamic_cast<ember::TextWidget*>(view->findDescendantByName("hintText"));
        return text ? text->getString() : "<no text>";
    }
    int blockers() const { return blockersOn(game); }
};

TEST_F(HintViewLayerTest, TheViewFadesInWithTheHintsTextAndHidesThePanel) {
    HintViewLayer* view = openView();
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(asked(), Names{"hidePanelView1"});
    EXPECT_EQ(shownText(view), Hint::createWithId(kHint)->getHintText());
    EXPECT_EQ(view->getPositionY(), HintViewLayer::VIEW_Y);
    EXPECT_EQ(view->getOpacity(), 0);
    const auto& calls = ember::Audio::getInstance()->getCalls();
    // back() on an empty list would be undefined, so the test stops here if nothing was recorded.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().command, "resumeBackgroundMusic");

    frames(kFadeFrames);
    EXPECT_EQ(view->getOpacity(), 255);  // the black behind the text is opaque now
    EXPECT_EQ(view->findDescendantByName("hintTexture")->getOpacity(), 255);
}

TEST_F(HintViewLayerTest, TheTextCellIsShownAsItIs) {
    for (const std::string text : {"", "去看看前墙。"}) {
        // The cell is changed before the view is opened, so the new view finds the new text.
        CsvManager::getInstance()
            ->getCsvData(CsvConstants::FileName::HINT)
            ->setValue(kHint, CsvConstants::Keys::Hint::TEXT, text);
        EXPECT_EQ(shownText(openView()), text);
    }
}

TEST_F(HintViewLayerTest, CloseBlocksInputAndFadesTheViewAway) {
    HintViewLayer* view = openView();
    frames(kFadeFrames);
    // Drops the request to hide the panel that opening the view made.
    asked();
    tapOn(dynamic_cast<ember::Widget*>(view->findDescendantByName("close")));
    EXPECT_EQ(played("no.mp3"), std::vector<int>{80});
    EXPECT_EQ(blockers(), 1);

    frames(kFadeFrames);
    // The view is looked up by type, since the old pointer is no longer valid after the fade.
    EXPECT_EQ(last<HintViewLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(asked(), Names{"showPanelView1"});  // back to the menu's panel
    EXPECT_EQ(blockers(), 0);
}

TEST_F(HintViewLayerTest, WithoutItsSceneFileTheViewLeavesAtOnce) {
    // Done after the menu has loaded, so only the hint view misses its file.
    ember::FileUtils::getInstance()->resetSearchPaths();
    ASSERT_NE(openView(), nullptr);
    frames(1);
    EXPECT_EQ(last<HintViewLayer>(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

}  // namespace
