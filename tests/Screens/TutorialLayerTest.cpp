#include "Screens/TutorialLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Data/Condition.h"
#include "GameFixture.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;

constexpr int kPageInFrames = 120;    // the first page waits 1 s, then fades in over 1 s
constexpr int kPageStepFrames = 150;  // 1 s out, then the next waits 0.5 s and fades in over 1 s
const ember::Vec2 kAnywhere(320, 568);

// A tutorial on the running title scene, fresh tables, and a widget beneath it counting taps.
class TutorialLayerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        addTapFloor(scene());
        tutorial = TutorialLayer::create();
        scene()->addChild(tutorial);
    }
    static ember::Scene* scene() { return ember::Stage::getInstance()->getRunningScene(); }
    bool tutorialShown() const {
        const auto& children = scene()->getChildren();
        return std::find(children.begin(), children.end(), tutorial) != children.end();
    }

    TutorialLayer* tutorial = nullptr;
};

TEST_F(TutorialLayerTest, OpeningMarksTheTutorialSeenAndDarkensTheGame) {
    EXPECT_TRUE(
        ProgressManager::getInstance()->getCondition(ProgressManager::ConditionType::TUTORIAL)->isComplate());
    frames(60);
    EXPECT_EQ(tutorial->getOpacity(), 204);
}

TEST_F(TutorialLayerTest, TheNativePanelsGoOnceTheGameHasDarkened) {
    AdManager::getInstance()->hideNativeMovie();  // the manager outlives tests: no panel is current
    auto& activity = StandInActivity::getInstance();
    activity.clearCalls();
    frames(59);
    EXPECT_TRUE(activity.getCalls().empty());
    frames(1);
    std::vector<std::string> asked;
    for (const auto& call : activity.getCalls())
        asked.push_back(call.method);
    EXPECT_EQ(asked, (std::vector<std::string>{"hidePanelView1", "hidePanelView2"}));
}

TEST_F(TutorialLayerTest, FiveShownPagesTakeFiveTapsAndThenAllowTheMemo) {
    tapAt(kAnywhere);  // the first page is still fading in
    frames(kPageInFrames);
    for (int page = 1; page <= 5; ++page) {
        tapAt(kAnywhere);
        tapAt(kAnywhere);  // the page is fading out
        frames(kPageStepFrames);
    }
    EXPECT_EQ(floorTaps, 0);
    EXPECT_FALSE(tutorialShown());
    EXPECT_TRUE(MemoManager::getInstance()->enableFlg);
}

TEST_F(TutorialLayerTest, ATapWhileAPageFadesInIsIgnored) {
    frames(kPageInFrames);
    tapAt(kAnywhere);
    frames(kPageStepFrames - 30);  // the second page is half faded in
    for (int tap = 0; tap < 4; ++tap)
        tapAt(kAnywhere);
    frames(30 + 4 * kPageStepFrames);
    EXPECT_TRUE(tutorialShown());
    EXPECT_FALSE(MemoManager::getInstance()->enableFlg);
}

TEST_F(TutorialLayerTest, ATutorialWithoutItsSceneFileEndsAtOnce) {
    ember::FileUtils::getInstance()->resetSearchPaths();
    auto* broken = TutorialLayer::create();
    ASSERT_NE(broken, nullptr);
    scene()->addChild(broken);
    frames(31);  // its fade-out of 0.5 s
    const auto& children = scene()->getChildren();
    EXPECT_EQ(std::find(children.begin(), children.end(), broken), children.end());
    EXPECT_TRUE(MemoManager::getInstance()->enableFlg);
    EXPECT_TRUE(
        ProgressManager::getInstance()->getCondition(ProgressManager::ConditionType::TUTORIAL)->isComplate());
}

}  // namespace
