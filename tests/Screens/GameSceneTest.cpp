/*
 * Starts the game through simulated touches and counted frames and checks the game scene: what it
 * builds and when, which footer buttons show, how close-ups stack and close, when a swipe opens
 * the memo, and how it copes with a missing or damaged scene file. A test gets its scene from
 * startGame, which returns while the fade is still to run, or from the fixture's enterGame, after
 * which touches can be sent at once. Close-ups are ProbeCloseUp objects, whose counters and
 * recorded points tell which layer was reached. The order of taps and frames calls is part of what
 * is checked, since several effects are due before the next frame and others only after it.
 */
#include "Screens/GameScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "App/StandInActivity.h"
#include "Common/Common.h"
#include "Data/Condition.h"
#include "Data/Constants.h"
#include "GameSceneFixture.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/HomeLayer.h"
#include "Screens/BonusListLayer.h"
#include "Screens/Interface.h"
#include "Screens/ItemListLayer.h"
#include "Screens/MemoLayer.h"
#include "Screens/TutorialLayer.h"
#include "ember/Audio.h"
#include "ember/Button.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;

// Reads in binary, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
using sumiro::test::LogLines;

// 120 frames at 60 a second, plus one.
constexpr int kFadeFrames = 121;  // the 2-second fade, after which touches are dispatched
// At y 836 this point lies outside the 736-high close-up, so a tap here cannot hit the probe's own
// target.
const ember::Vec2 kBack(320, 836);

// A close-up over (0, 0, 640, 736) with one full view, as every close-up has. It counts its
// redraws, records the points the game scene hands it, and holds a tap target in its middle.
class ProbeCloseUp : public ObjectLayer {
public:
    // Builds the layer completely before adding it to the opener. The returned pointer does not
    // own the layer: once the game has closed it and the fade is over, the pointer must not be
    // used.
    static ProbeCloseUp* openOn(ember::Node* opener) {
        auto* layer =
            ember::createWithInit<ProbeCloseUp>(&ObjectLayer::initWithRect, ember::Rect(0, 0, 640, 736));
        auto* front = ember::Widget::create();
        front->setAnchorPoint(ember::Vec2::ZERO);
        front->setContentSize(ember::Size(640, 736));
        layer->addChild(front);
        layer->views.pushBack(front);
        layer->target = ember::Widget::create();
        layer->target->setContentSize(ember::Size(200, 200));
        layer->target->setPosition(ember::Vec2(320, 368));
        layer->target->setTouchEnabled(true);
        // Counts ENDED only, so a touch that is still down or was cancelled is no tap.
        layer->target->addTouchEventListener([layer](ember::Ref*, ember::Widget::TouchEventType type) {
            if (type == ember::Widget::TouchEventType::ENDED) ++layer->taps;
        });
        front->addChild(layer->target);
        opener->addChild(layer);
        return layer;
    }

    // Tests compare this with a count taken beforehand, so redraws made while the layer opens do
    // not disturb them.
    void loadLayer() override { ++loads; }
    void touch(ember::Vec2 p) override { points.push_back("touch " + text(p)); }
    void touchMoved(ember::Vec2 p) override { points.push_back("moved " + text(p)); }
    void touchEnded(ember::Vec2 p) override { points.push_back("ended " + text(p)); }

    int loads = 0;
    int taps = 0;
    std::vector<std::string> points;
    ember::Widget* target = nullptr;

private:
    // The casts drop fractions, so 120.9 would be recorded as 120; the tests send whole numbers.
    static std::string text(ember::Vec2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

// The launched game one frame into the title, with the audio's records cleared; each test
// starts the game scene itself.
class GameSceneTest : public GameSceneFixture {
protected:
    GameSceneTest() : GameSceneFixture(Entry::BY_TEST) {}
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The title starts its music on its first frame; the game comes in after it, as from a tap.
        frames(1);
        // Has to follow that frame, or the title's music would be among the calls the tests
        // search.
        ember::Audio::getInstance()->reset();
    }

    // Starts the fade into a new game scene; the game is a later one when the tutorial was seen.
    GameScene* startGame(bool tutorialSeen) {
        // Set before the scene is made, so that the new scene finds the condition already
        // complete.
        if (tutorialSeen) {
            complete(ProgressManager::ConditionType::TUTORIAL);
        }
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
        // currentScene is already the new scene when sceneWithFade returns, although no frame of
        // the fade has run. The cast gives nullptr if it is some other scene.
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene);
    }

    // Needs a scene built from its file: the file's root is the game's first child and holds the
    // footer.
    static ember::Button* footerButton(GameScene* game, const char* name) {
        return game->getChildren().front()->getChildByName("footer")->getChildByName<ember::Button>(name);
    }
    // Which footer buttons show, as "left right back" with "-" for a hidden one.
    static std::string footer(GameScene* game) {
        std::string shown;
        for (const char* name : {"left", "right", "back"}) {
            // The space goes before every entry but the first, which gives "left right -" in the
            // room and "- - back" over a close-up.
            shown += shown.empty() ? "" : " ";
            shown += footerButton(game, name)->isVisible() ? name : "-";
        }
        return shown;
    }
    // The memo pad the swipe opened on the game scene, or nullptr.
    static MemoLayer* memoOf(GameScene* game) { return game->getChildByName<MemoLayer>(MemoLayer::NAME); }
    static bool hasTutorial(GameScene* game) {
        for (ember::Node* child : game->getChildren()) {
            if (dynamic_cast<TutorialLayer*>(child)) return true;
        }
        return false;
    }
    // Sends one whole touch with a single move, so the scene sees the full distance in one step.
    // No frame runs in between.
    void swipe(ember::Vec2 from, ember::Vec2 to) {
        auto* stage = ember::Stage::getInstance();
        stage->touchBegan(from);
        stage->touchMoved(to);
        stage->touchEnded(to);
    }
};

// Looks at each effect after every frame and keeps the first frame at which it holds, so one that
// comes too early fails just like one that comes too late. At 60 frames a second, 60, 90 and 120
// are 1, 1.5 and 2 seconds after startGame.
TEST_F(GameSceneTest, FirstGameTimersCountFromTheStartOfTheFade) {
    const auto calledActivity = [](const char* method) {
        for (const auto& call : StandInActivity::getInstance().getCalls()) {
            if (call.method == method) return true;
        }
        return false;
    };
    // The file name alone is not enough: the music must also have been started as a loop.
    const auto musicStarted = [] {
        for (const auto& call : ember::Audio::getInstance()->getCalls()) {
            if (call.command == "playBackgroundMusic" && call.file == "bgm_game.mp3" && call.loop)
                return true;
        }
        return false;
    };
    game = startGame(false);
    ASSERT_NE(game, nullptr);
    struct Probe {
        const char* what;
        std::function<bool()> holds;
        int expectedFrame;
        // Stays -1 if the effect never comes, which then fails the comparison below.
        int seenFrame = -1;
    };
    std::vector<Probe> probes = {
        {"tutorial", [this] { return hasTutorial(game); }, 60},
        {"footer banner", [&] { return calledActivity("showFooterBanner"); }, 90},
        {"header banner", [&] { return calledActivity("showHeaderBanner"); }, 90},
        {"music", musicStarted, 120},
    };
    // Runs ten frames past the last expected one, so a slightly late effect is reported with its
    // frame.
    for (int frame = 1; frame <= 130; ++frame) {
        frames(1);
        for (Probe& probe : probes) {
            if (probe.seenFrame < 0 && probe.holds()) probe.seenFrame = frame;
        }
    }
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.seenFrame, probe.expectedFrame) << probe.what;
    // The first game marks the tutorial as seen by itself; the test never completes the condition.
    EXPECT_TRUE(isComplete(ProgressManager::ConditionType::TUTORIAL));
}

TEST_F(GameSceneTest, BuildsHeaderRoomFooterAndForwarder) {
    // Taken before startGame, which replaces currentScene.
    Vantor::Scene* previous = SceneManager::getInstance()->currentScene;
    const int blockersBefore = blockersOn(previous);
    game = startGame(false);
    ASSERT_NE(game, nullptr);
    // The first game's 2-second blocker lands on the scene layer that is still current meanwhile;
    // the room's brief opening blocker is gone after a frame.
    frames(2);
    EXPECT_EQ(blockersOn(previous), blockersBefore + 1);
    EXPECT_EQ(blockersOn(game), 0);

    ember::Node* root = game->getChildren().front();
    const auto& header = root->getChildByName("header")->getChildren();
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[0], game->getItemListLayer());
    EXPECT_EQ(header[1], game->getBonusListLayer());
    // The room is the bottom of the stack of object layers and, at the start, its only entry.
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(game->getObjectLayers().front()->getParent(), root->getChildByName("layer"));
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getObjectLayers().front()), nullptr);
    EXPECT_EQ(footer(game), "left right -");
    EXPECT_FALSE(root->getChildByTag<ember::Widget>(0)->isTouchEnabled());

    // Counted rather than looked up, so that a second forwarder would fail the test too.
    int forwarders = 0;
    for (ember::Node* child : game->getChildren()) {
        if (!dynamic_cast<Interface*>(child)) continue;
        ++forwarders;
        EXPECT_EQ(child->getGlobalZOrder(), 255);
    }
    EXPECT_EQ(forwarders, 1);
}

TEST_F(GameSceneTest, EachGameDecidesTheMemoFromTheTutorialCondition) {
    struct Case {
        bool tutorialSeen;
        bool leftOverFlag;  // what the previous game left in the memo manager
        bool memoOpens;
    };
    // In both cases the left-over flag says the opposite of what is expected, so the test passes
    // only if the new game sets the flag from the tutorial condition.
    const Case cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialSeen ? "later game" : "first game after a retry");
        // The case before completed the tutorial, so progress must be cleared to get a first game
        // again.
        if (!c.tutorialSeen) resetProgress();
        MemoManager::getInstance()->enableFlg = c.leftOverFlag;
        game = startGame(c.tutorialSeen);
        frames(kFadeFrames);
        EXPECT_EQ(hasTutorial(game), !c.tutorialSeen);
        swipe({620, 500}, {570, 500});
        EXPECT_EQ(memoOf(game) != nullptr, c.memoOpens);
    }
}

TEST_F(GameSceneTest, OnlyAMoveLeftByMoreThanFortyFromBeyondSixHundredAsksForTheMemo) {
    enterGame();
    struct Case {
        ember::Vec2 from, to;
        bool asks;
    };
    // The limits are strict on both sides: 630 to 589 is a move of 41 and asks, 630 to 590 is
    // exactly 40 and does not. A start at 600 is not beyond 600, however long the move, and 610 to
    // 640 goes to the right.
    const Case cases[] = {
        {{620, 500}, {570, 500}, true},  {{630, 300}, {589, 300}, true},  {{600, 500}, {500, 500}, false},
        {{630, 500}, {590, 500}, false}, {{580, 500}, {400, 500}, false}, {{610, 500}, {640, 500}, false},
    };
    for (const Case& c : cases) {
        swipe(c.from, c.to);
        MemoLayer* memo = memoOf(game);
        EXPECT_EQ(memo && memo->isVisible(), c.asks) << c.from.x << " -> " << c.to.x;
        frames(19);                          // the pad has slid in and its touch block has ended
        if (memo) memo->removeFromParent();  // so that the next case opens a pad of its own
    }
}

TEST_F(GameSceneTest, AnEndedOrCancelledTouchForgetsTheSwipeStart) {
    enterGame();
    // Calls the hooks directly, past the stage. From 630 to 500 is 130 to the left, so either
    // touchMoved would open the memo if the start were still remembered.
    game->touch({630, 500});
    game->touchEnded({630, 500});
    game->touchMoved({500, 500});
    game->touch({630, 500});
    game->touchCancelled({630, 500});
    game->touchMoved({500, 500});
    EXPECT_EQ(memoOf(game), nullptr);
}

TEST_F(GameSceneTest, TouchesReachOnlyTheTopLayerEvenUnderItsSwallowingBase) {
    enterGame();
    // The room opens the lower probe and the lower probe opens the upper one, as with nested
    // close-ups in the game.
    auto* below = ProbeCloseUp::openOn(game->getObjectLayers().front());
    auto* top = ProbeCloseUp::openOn(below);
    frames(1);
    swipe({100, 200}, {120, 210});
    EXPECT_EQ(top->points, (std::vector<std::string>{"touch 100,200", "moved 120,210", "ended 120,210"}));
    EXPECT_TRUE(below->points.empty());
}

TEST_F(GameSceneTest, BackOnACloseUpOverACloseUpRedrawsTheOneBeneathAtOnce) {
    enterGame();
    EXPECT_EQ(footer(game), "left right -");
    auto* first = ProbeCloseUp::openOn(game->getObjectLayers().front());
    EXPECT_EQ(footer(game), "- - back");
    auto* second = ProbeCloseUp::openOn(first);
    ASSERT_EQ(game->getObjectLayers().size(), 3u);
    frames(1);  // the opening ends
    // Taken after the opening, so that only the redraw caused by the back button is counted.
    const int loadsBefore = first->loads;
    // Watches the layer without keeping it alive, so a null later proves that it was freed and not
    // merely taken off the list.
    const ember::WeakRef<ProbeCloseUp> closing(second);

    tapAt(kBack);
    EXPECT_EQ(first->loads, loadsBefore + 1);  // before the fade has ended
    // The closing layer stays in the list until its fade has ended; the list shrinks only in the
    // frames below.
    EXPECT_EQ(game->getObjectLayers().size(), 3u);
    EXPECT_EQ(timesPlayed("switching.mp3"), 1);
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(game->getObjectLayers().back(), first);
    EXPECT_EQ(closing.get(), nullptr);
    EXPECT_EQ(footer(game), "- - back");

    tapAt(kBack);
    frames(2);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getObjectLayers().front()), nullptr);
    EXPECT_EQ(footer(game), "left right -");

    game->removeObjectLayer();  // only the room: nothing
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(GameSceneTest, FooterTapsWhileATouchIsRaisedAreLost) {
    enterGame();
    auto* room = dynamic_cast<HomeLayer*>(game->getObjectLayers().front());
    ProbeCloseUp::openOn(room);
    // No frame has run since openOn, so the opening still holds back the tap.
    tapAt(kBack);  // during the opening
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);

    // A static flag that belongs to no scene, so it stays raised until it is lowered here by hand.
    GameManager::isTouch = true;
    tapAt(kBack);
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    GameManager::isTouch = false;
    tapAt(kBack);
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);

    GameManager::isTouch = true;
    tapAt({570, 836});  // right
    // Frames are run before the check, so that a page turn that was merely delayed would show as
    // well.
    frames(13);
    EXPECT_EQ(room->getCurrentIndex(), 0);
    GameManager::isTouch = false;
    tapAt({570, 836});
    // Checked without running a frame: the index changes with the tap itself.
    EXPECT_EQ(room->getCurrentIndex(), 1);
}

TEST_F(GameSceneTest, WhileALockHoldsACorrectEntryBackIsDeadButTheLockStillTakesTaps) {
    enterGame();
    auto* lock = ProbeCloseUp::openOn(game->getObjectLayers().front());
    frames(1);
    // Unlike GameManager::isTouch, this stops the back button but leaves the close-up open to
    // taps.
    GameManager::getInstance()->setGameSceneTouchEnabled(false);
    tapAt(kBack);
    tapAt({320, 368});  // the tap that would spoil the entry
    frames(2);
    // The room and the lock are both still there, although the frames would have been enough to
    // close the lock.
    EXPECT_EQ(game->getObjectLayers().size(), 2u);
    EXPECT_EQ(lock->taps, 1);

    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    tapAt(kBack);
    frames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(GameSceneTest, PoppingSeveralLayersAtOnceKeepsTheRoom) {
    enterGame();
    auto* first = ProbeCloseUp::openOn(game->getObjectLayers().front());
    ProbeCloseUp::openOn(first);
    frames(1);
    const int loadsBefore = first->loads;
    // Asks for five layers with only two close-ups open; the count must stop above the room.
    game->removeObjectLayer(5);
    // Checked before the frames run, because this probe is itself being removed and must not be
    // touched afterwards.
    EXPECT_EQ(first->loads, loadsBefore + 1);
    frames(2);
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(footer(game), "left right -");
}

TEST_F(GameSceneTest, WithoutItsSceneFilesTheSceneIsEmptyButSafe) {
    // With the search paths reset and the root moved to the writable folder, the scene file cannot
    // be found.
    ember::FileUtils::getInstance()->resetSearchPaths();
    ember::FileUtils::getInstance()->setResourceRoot(writable().string());
    // Has to exist before create, which logs the message while loading.
    const LogLines logs;
    GameScene* bare = GameScene::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(logs.contains("GameScene.csb could not be loaded"));
    // The room is made even without the file, so the stack of object layers is not empty.
    ASSERT_EQ(bare->getObjectLayers().size(), 1u);
    // Nothing is expected from the calls that follow; the test passes if none of them crashes. The
    // touch goes from 630 to 10, far enough left to count as a memo swipe.
    bare->setBtnVisble(nullptr);
    bare->setTouchBlockEnabled(false);
    bare->removeObjectLayer();
    bare->touch({630, 10});
    bare->touchMoved({10, 10});
    bare->touchEnded({10, 10});
}

// Kinds of damage to the game scene's file. Without a header the scene has no item bar and no bonus
// counter, and everything that asks for them copes; a layer made and never added would be freed at the
// end of the first frame while still pointed at.
TEST_F(GameSceneTest, ADamagedSceneFileLeavesNoItemBarOrCounterBehind) {
    const std::string whole = readFile(std::string(SUMIRO_RES_DIR) + "/GameScene/GameScene.csb");
    // Each piece must stand in the file exactly as written, spaces included. If it does not, the
    // case holds an undamaged file and fails its header check.
    auto replaced = [&whole](const std::string& piece, const std::string& by) {
        return Vantor::Common::replaceString(whole, piece, by);
    };
    struct Case {
        const char* name;
        std::string bytes;
        // Whether the scene is expected to have its item bar and bonus counter.
        bool header;
    };
    // The whole file comes first as a control. The binary case passes its length because the bytes
    // contain zeros, at the first of which the string would otherwise end.
    const Case cases[] = {
        {"whole", whole, true},
        {"empty", "", false},
        {"truncated", whole.substr(0, whole.size() / 2), false},
        {"garbled", replaced("{", "["), false},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12), false},
        {"a field of the wrong type", replaced("\"size\": [640, 1136]", "\"size\": \"big\""), false},
        {"no children", "{ \"kind\": \"node\", \"size\": [640, 1136] }", false},
        {"no header", replaced("\"header\"", "\"heading\""), false},
        {"a header of the wrong kind",
         replaced("\"kind\": \"widget\", \"name\": \"header\"", "\"kind\": \"node\", \"name\": \"header\""),
         false},
    };
    const auto folder = writable() / "damaged";
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the game loads them. Opening it also discards the bytes of the case before.
        std::ofstream(folder / "GameScene.csb", std::ios::binary) << c.bytes;
        auto* files = ember::FileUtils::getInstance();
        files->resetSearchPaths();
        // Comes before the packs, so that the damaged file is found ahead of the real one.
        files->addSearchPath(folder.string());
        for (const auto& pack : Constants::SearchPath::LIST)
            files->addSearchPath(pack);

        enterGame();  // the fade's frames drain the pool
        EXPECT_EQ(game->getItemListLayer() != nullptr, c.header);
        EXPECT_EQ(game->getBonusListLayer() != nullptr, c.header);
        auto* items = ItemManager::getInstance();
        // Uses the item manager while there may be no bar to show the item in. Making an item
        // visible does not select it, so the current item stays NONE.
        items->addItem(ItemManager::KEY);
        items->setVisible(ItemManager::KEY, true);
        EXPECT_EQ(items->getCurrentItemType(), ItemManager::NONE);
        // The same point is sent to the room directly and then through the stage; here too,
        // surviving the calls is the check.
        game->getObjectLayers().front()->touch({320, 400});
        tapAt({320, 400});
        frames(2);
    }
}

}  // namespace
