#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "App/ProcessState.h"
#include "App/StandInActivity.h"
#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "GameFixture.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screens/TitleScene.h"
#include "ember/Application.h"
#include "ember/FileUtils.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/View.h"

namespace {

using sumiro::test::GameFixture;

class GameAppTest : public GameFixture {};

TEST_F(GameAppTest, LaunchSetsUpTheSurfaceAndRunsTheTitle) {
    launch();
    auto* stage = ember::Stage::getInstance();
    const ember::GLContextAttrs attrs = ember::Application::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                                attrs.depthBits, attrs.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
    ASSERT_NE(stage->getView(), nullptr);
    EXPECT_EQ(stage->getView()->getName(), "DezoreDaro");
    EXPECT_EQ(stage->getView()->getDesignResolutionSize().width, 640);
    EXPECT_EQ(stage->getView()->getDesignResolutionSize().height, 1136);
    // This is 1/60 as a float and is compared exactly, so even a slightly different rounding
    // fails.
    EXPECT_EQ(stage->getAnimationInterval(), 0.016666668f);

    ASSERT_NE(stage->getRunningScene(), nullptr);
    // The running scene is only a container: the title is its single child, which is why the cast
    // is applied to the child and not to the scene.
    ASSERT_EQ(stage->getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TitleScene*>(stage->getRunningScene()->getChildren()[0]), nullptr);
    EXPECT_FALSE(stage->isTransitionRunning());
}

TEST_F(GameAppTest, SearchFoldersAreAppendedInListOrderAfterTheExistingOnes) {
    auto* files = ember::FileUtils::getInstance();
    files->addSearchPath("already/there");
    // Counted after the extra folder was added, so that folder sits at index before - 1 and the
    // game's own list has to begin at index before.
    const size_t before = files->getSearchPaths().size();
    launch();

    const auto& paths = files->getSearchPaths();
    ASSERT_EQ(paths.size(), before + std::size(Constants::SearchPath::LIST));
    EXPECT_NE(paths[before - 1].find("already/there"), std::string::npos);
    size_t i = before;
    for (const auto& folder : Constants::SearchPath::LIST) {
        const std::string expected = std::string(folder);
        // Only the tail is compared, because a stored path may have a root in front. For
        // "res/CsvData", 11 characters, the last 12 have to be "res/CsvData/". A path shorter than
        // that makes the start position wrap round, and substr throws, which fails the test too.
        EXPECT_EQ(paths[i].substr(paths[i].size() - expected.size() - 1), expected + "/") << i;
        ++i;
    }
}

// Launched on the pack, then moved to a root of its own: a game on a root without its files could
// not start.
TEST_F(GameAppTest, ANameInTwoFoldersResolvesToTheEarlierFolder) {
    launch();
    const auto root = writable() / "pack";
    for (const char* folder : {"res/TitleScene", "res/CsvData"}) {
        std::filesystem::create_directories(root / folder);
        // Each copy contains the name of its own folder, so the text read back tells which folder
        // won.
        std::ofstream(root / folder / "twice.txt") << folder;
    }
    // The folders registered at launch stay in place; only the root they are looked up under
    // changes.
    ember::FileUtils::getInstance()->setResourceRoot(root.string());
    EXPECT_EQ(ember::FileUtils::getInstance()->getStringFromFile("twice.txt"), "res/TitleScene");
}

TEST_F(GameAppTest, AnExistingViewIsKept) {
    auto* stage = ember::Stage::getInstance();
    ember::View* mine = ember::View::create("phone", ember::Rect(0, 0, 1080, 1920), 2.0f);
    stage->setView(mine);
    launch();
    EXPECT_EQ(stage->getView(), mine);
    EXPECT_EQ(mine->getName(), "phone");
    // The frame keeps the phone's own 1080, while the launch still gives the existing view the
    // game's design width of 640.
    EXPECT_EQ(mine->getFrameSize().width, 1080);
    EXPECT_EQ(mine->getDesignResolutionSize().width, 640);
    EXPECT_EQ(stage->getAnimationInterval(), 0.016666668f);
    // The 1 is the search path that is there before the launch adds its list.
    EXPECT_EQ(ember::FileUtils::getInstance()->getSearchPaths().size(),
              1 + std::size(Constants::SearchPath::LIST));
}

// The launched game on the title, with a quiet stand-in activity and the advertising latch down.
class GameAppLifecycleTest : public GameFixture {
protected:
    // The reset follows the launch and its first frame, so calls made while starting up do not
    // show up in a test's expectations.
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        frames(1);
        StandInActivity::getInstance().reset();
        AdManager::getInstance()->setFlg(false);
        GameManager::getInstance()->setMenuLayerFlg(false);
    }
    void TearDown() override {
        GameFixture::TearDown();
        AdManager::getInstance()->setFlg(false);  // the managers outlive the test
        GameManager::getInstance()->setMenuLayerFlg(false);
    }

    // The activity's calls since the last reset, as they would reach it.
    static std::vector<std::string> activityCalls() {
        std::vector<std::string> calls;
        for (const auto& call : StandInActivity::getInstance().getCalls())
            calls.push_back(call.describe());
        return calls;
    }
    // Looks the text up by hint id, so expectations need not repeat it. The 8 and 1 are what the
    // launcher sends whatever numbers it is given, and describe() formats this call the same way
    // as the recorded ones.
    static std::string pushOf(const std::string& hintId) {
        const std::string text = Hint::createWithId(hintId)->getHintText();
        return StandInActivity::Call{"push", "(Ljava/lang/String;II)V", {text, 8, 1}}.describe();
    }
    static std::string cancelCall() { return StandInActivity::Call{"deletePush", "(I)V", {1}}.describe(); }
    // A scene past its 2-second fade.
    void enter(SceneManager::SceneType type) {
        SceneManager::getInstance()->sceneWithFade(type);
        // Two seconds at 60 frames a second are 120 frames; one more takes the scene past the end
        // of the fade. Calls made on the way in are then dropped.
        frames(121);
        StandInActivity::getInstance().clearCalls();
    }
    // The tables as the next process reads them from disk.
    static void reloadTables() { ProcessState::forgetTables(); }
};

TEST_F(GameAppLifecycleTest, GoingToTheBackgroundSavesAndNotifiesTheCurrentHintUntilTheGameIsCleared) {
    struct Case {
        const char* what;
        const char* gotItem;  // picked up in memory only, nullptr for none
        bool cleared;
        const char* notifiedHint;  // nullptr: nothing scheduled
        bool noHints = false;      // the hint table emptied; last, as it is saved so
    };
    const Case cases[] = {
        {"a new game", nullptr, false, "3001"},
        {"the doll picked up: the next hint, not unlocked yet", "1007", false, "3002"},
        {"the game cleared", "1007", true, nullptr},
        {"no hint in the table", nullptr, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case saved its progress, so the tables are read again and reset before this
        // one sets up its own state.
        reloadTables();
        ProgressManager::getInstance()->resetAllData();
        if (c.noHints) CsvManager::getInstance()->getCsvData("Hint.csv")->resetValue();
        if (c.gotItem) Item::createWithId(c.gotItem)->obtainItem();
        if (c.cleared)
            ProgressManager::getInstance()
                ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
                ->complate();
        // Whatever the preparation sent is dropped, leaving only the calls made by going to the
        // background.
        StandInActivity::getInstance().clearCalls();

        // Has to exist before the host goes to the background in order to catch the lines logged
        // there.
        const sumiro::test::LogLines logs;
        host.enterBackground();
        // Checked in both directions: the cleared game also schedules nothing, but must not log a
        // missing hint.
        EXPECT_EQ(logs.contains("has no hint to notify"), c.noHints);
        EXPECT_TRUE(ember::Stage::getInstance()->isAnimationStopped());
        // The old notification is cancelled every time, and before the new one is scheduled. With
        // item 1007 in hand the list is the cancel and then hint 3002; once the game is cleared it
        // is the cancel alone.
        std::vector<std::string> expected = {cancelCall()};
        if (c.notifiedHint) expected.push_back(pushOf(c.notifiedHint));
        EXPECT_EQ(activityCalls(), expected);

        // Drops the tables in memory, so the checks below see only what going to the background
        // wrote to disk.
        reloadTables();
        if (c.gotItem) {
            EXPECT_TRUE(Item::createWithId(c.gotItem)->isGet()) << "saved before the process ends";
        }
        EXPECT_EQ(ProgressManager::getInstance()
                      ->getCondition(ProgressManager::ConditionType::GAME_CLEAR)
                      ->isComplate(),
                  c.cleared);
        // Restarts the loop, so that the next case finds it running and its stopped check proves
        // something.
        host.enterForeground();
    }
}

TEST_F(GameAppLifecycleTest, ComingBackRestartsTheLoopAndRaisesTheLatchOnlyOnTheGameWithTheMenuClosed) {
    struct Case {
        const char* what;
        SceneManager::SceneType scene;
        bool menuOpen;
        bool latchRaised;
    };
    const Case cases[] = {
        {"the title", SceneManager::TITLE, false, false},
        {"the clear scene", SceneManager::CLEAR, false, false},
        {"the game with the menu open", SceneManager::GAME, true, false},
        {"the game", SceneManager::GAME, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The title already runs from SetUp; the other scenes are entered in turn, each replacing
        // the one before.
        if (c.scene != SceneManager::TITLE) enter(c.scene);
        // Set after the scene was entered, so the case's value is the one in force when the game
        // returns.
        GameManager::getInstance()->setMenuLayerFlg(c.menuOpen);
        host.enterBackground();
        // Removes the calls made on leaving, so the single cancel expected below belongs to the
        // return.
        StandInActivity::getInstance().clearCalls();
        const sumiro::test::LogLines logs;

        host.enterForeground();
        EXPECT_FALSE(ember::Stage::getInstance()->isAnimationStopped());
        EXPECT_TRUE(logs.contains("App delegate"));
        EXPECT_EQ(activityCalls(), std::vector<std::string>{cancelCall()});
        EXPECT_EQ(AdManager::getInstance()->getFlg(), c.latchRaised);
        // 600 frames are 10 seconds at 60 a second, which also lowers the latch before the next
        // case.
        frames(600);
        EXPECT_FALSE(AdManager::getInstance()->getFlg()) << "down again after 10 s";
        GameManager::getInstance()->setMenuLayerFlg(false);
    }
}

TEST_F(GameAppLifecycleTest, TheLatchStaysUpForTenSecondsAndWithALayerThatLeavesFirst) {
    enter(SceneManager::GAME);
    host.enterBackground();
    host.enterForeground();
    // One frame short of the 600 that make up the delay.
    frames(599);
    EXPECT_TRUE(AdManager::getInstance()->getFlg());
    host.enterBackground();
    host.enterForeground();  // while it is up: no second delay
    // This is frame 600 counted from the first return. Had the second return started the delay
    // again, the latch would still be up here.
    frames(1);
    EXPECT_FALSE(AdManager::getInstance()->getFlg());

    host.enterForeground();
    ASSERT_TRUE(AdManager::getInstance()->getFlg());
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // 15 seconds, well past the delay. The latch stays up because the pending call belonged to the
    // scene that was replaced; TearDown lowers it for the next test.
    frames(900);
    EXPECT_TRUE(AdManager::getInstance()->getFlg()) << "its delay left with the game scene";
}

}  // namespace
