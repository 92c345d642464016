/*
 * Tests the handheld game machine on the room: turning it over, inserting batteries and cassettes,
 * and starting a game in a host layer on top of it. What the machine shows is derived from used
 * items and completed conditions, so most tests set these up first and then open it. One tap
 * target serves for every step, and what a tap does depends on the machine's state and the
 * selected item. Winning closes the host, redraws the machine and may open the fan corner 2 s
 * later. The waits are set closely around such delays.
 */
#include "Game/GameMachineLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/FirstGameLayer.h"
#include "Game/GameLayer.h"
#include "Game/SecondGameLayer.h"
#include "GameSceneFixture.h"
#include "Objects/FanView.h"
#include "ember/Create.h"
#include "ember/FileUtils.h"
#include "ember/Random.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameSceneFixture;
using Item = ItemManager::ItemType;

const ember::Vec2 kMachine(320, 368);  // the back, the tap target of the whole machine
constexpr int kBatteryFrames = 61;     // the fade of a battery into its slot
constexpr char kLidSound[] = "door_close_light.m4a";

class GameMachineLayerTest : public GameSceneFixture {
protected:
    GameMachineLayerTest() : GameSceneFixture(Entry::BY_TEST) {}

    /// The machine opened on the room of a game entered with the items got and used and the
    /// conditions complete.
    GameMachineLayer* openMachine(const std::vector<Item>& got, const std::vector<Item>& used = {},
                                  const std::vector<Type>& complete = {}) {
        // The items are used before the machine is created, because it reads their state as it
        // opens.
        for (Item item : used)
            ItemManager::getInstance()->getItem(item)->use();
        enterGame(got, complete);
        machine = openReady(GameMachineLayer::create());
        return machine;
    }
    ember::Widget* part(const std::string& name) const {
        // Parts are children of the machine's first view and are found by name, so the machine
        // must have been opened before.
        return machine->getViews().front()->getChildByName<ember::Widget>(name);
    }
    /// Turns the machine over and opens its lid, as the first two taps do.
    void openTheLid() {
        tapAt(kMachine);
        tapAt(kMachine);
        ASSERT_TRUE(part("left")->isVisible());
    }
    // Null unless the top layer is a game's host, so the tests also use it to check whether a game
    // has opened.
    GameLayer* host() const { return dynamic_cast<GameLayer*>(top()); }
    bool fanViewOnTop() const { return dynamic_cast<FanView*>(top()) != nullptr; }

    GameMachineLayer* machine = nullptr;
};

TEST_F(GameMachineLayerTest, TheFirstTapsTurnTheMachineOverAndOpenTheLid) {
    openMachine({Item::BATTERY_1});
    EXPECT_EQ(part("back")->getOpacity(), 0) << "the front shows at first";
    tapAt(kMachine);
    EXPECT_EQ(part("back")->getOpacity(), 255);
    // After the turn the back is visible but the lid is still shut, so a second tap is needed to
    // get at the slots. The two taps play the same sound with different values, which tells them
    // apart.
    EXPECT_TRUE(part("lid")->isVisible());
    EXPECT_EQ(played(kLidSound), std::vector<int>{70});

    tapAt(kMachine);
    EXPECT_FALSE(part("lid")->isVisible());
    EXPECT_TRUE(part("left")->isVisible());
    EXPECT_TRUE(part("right")->isVisible());
    EXPECT_EQ(played(kLidSound), (std::vector<int>{70, 100}));
}

// A tap on the open lid with no battery selected changes nothing, whatever else is selected.
class NoBatteryTest : public GameMachineLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoBatteryTest, ATapOnTheOpenLidWithoutABatterySelectedDoesNothing) {
    openMachine({Item::BATTERY_1, Item::CASSETE_1});
    openTheLid();
    // The parameter picks the two ways of having no battery selected: nothing at all, or a
    // cassette.
    if (GetParam()) select(Item::CASSETE_1);
    tapAt(kMachine);
    frames(kBatteryFrames);
    EXPECT_EQ(part("back")->getOpacity(), 255);
    EXPECT_FALSE(part("lid")->isVisible());
    // The slots have been visible since the lid opened, so an empty one is told by its opacity of
    // 0.
    EXPECT_EQ(part("left")->getOpacity(), 0);
    EXPECT_EQ(part("right")->getOpacity(), 0);
    EXPECT_FALSE(hasUsed(Item::BATTERY_1));
    EXPECT_FALSE(hasUsed(Item::CASSETE_1));
    EXPECT_EQ(played(kLidSound).size(), 2u) << "only the two opening taps";
}

INSTANTIATE_TEST_SUITE_P(Selections, NoBatteryTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& test) {
                             return test.param ? "ACassetteSelected" : "NothingSelected";
                         });

// An order of inserting the batteries. firstSlot belongs to the battery inserted first, whichever
// slot that is: battery 1 goes to the right and battery 2 to the left.
struct BatteryOrder {
    const char* name;
    ItemManager::ItemType first, second;
    const char* firstSlot;
    const char* secondSlot;
};

class BatteryOrderTest : public GameMachineLayerTest, public ::testing::WithParamInterface<BatteryOrder> {};

TEST_P(BatteryOrderTest, TheFirstBatteryDoesNotTurnTheMachineTheSecondDoesTwoSecondsLater) {
    const BatteryOrder& c = GetParam();
    openMachine({c.first, c.second});
    openTheLid();

    select(c.first);
    tapAt(kMachine);
    EXPECT_TRUE(hasUsed(c.first));
    EXPECT_TRUE(isBlocked());
    frames(kBatteryFrames);
    EXPECT_EQ(part(c.firstSlot)->getOpacity(), 255);
    EXPECT_EQ(part(c.secondSlot)->getOpacity(), 0);
    EXPECT_EQ(played("greate.mp3"), std::vector<int>{100}) << "1 s after the battery went in";
    seconds(0.9);  // 1.92 s after the battery went in
    EXPECT_TRUE(isBlocked()) << "the battery blocks for 2 s";
    // By now 2.5 s have passed since the battery went in. A turn after 2 s, as the second battery
    // causes, would have happened and would show in the checks below.
    seconds(0.6);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(part("back")->getOpacity(), 255) << "one battery does not turn the machine";
    EXPECT_FALSE(part("lid")->isVisible());

    select(c.second);
    tapAt(kMachine);
    EXPECT_TRUE(hasUsed(c.second));
    // 117 frames are 1.95 s and the 6 more make 2.05 s, so the closing of the lid is pinned to the
    // 2 s between them.
    frames(117);  // 1.95 s
    EXPECT_FALSE(part("lid")->isVisible());
    frames(6);
    EXPECT_TRUE(part("lid")->isVisible()) << "the lid closes 2 s after the second battery";
    EXPECT_EQ(part("back")->getOpacity(), 255);
    EXPECT_TRUE(isBlocked()) << "the battery's block ends first, then the turn's own 0.5 s begins";
    seconds(0.55);
    EXPECT_FALSE(isBlocked());
    EXPECT_EQ(part("back")->getOpacity(), 0) << "the front shows again";
    EXPECT_FALSE(part("lid")->isVisible());
    EXPECT_FALSE(part("left")->isVisible());
    EXPECT_FALSE(part("right")->isVisible());
    // The third sound is the lid closing. It has the value of the first tap, not that of the
    // opening.
    EXPECT_EQ(played(kLidSound), (std::vector<int>{70, 100, 70}));
}

INSTANTIATE_TEST_SUITE_P(Orders, BatteryOrderTest,
                         ::testing::Values(BatteryOrder{"Battery1First", ItemManager::BATTERY_1,
                                                        ItemManager::BATTERY_2, "right", "left"},
                                           BatteryOrder{"Battery2First", ItemManager::BATTERY_2,
                                                        ItemManager::BATTERY_1, "left", "right"}),
                         [](const ::testing::TestParamInfo<BatteryOrder>& test) { return test.param.name; });

TEST_F(GameMachineLayerTest, ACassetteLightsItsScreenAfter2_7SecondsAndTheNextTapOpensItsGame) {
    // Both batteries are already in, so the tap goes to the selected cassette.
    openMachine({Item::CASSETE_2}, {Item::BATTERY_1, Item::BATTERY_2});
    select(Item::CASSETE_2);
    tapAt(kMachine);
    EXPECT_TRUE(hasUsed(Item::CASSETE_2));
    EXPECT_TRUE(part("obj")->isVisible());
    // The screen lights after 2.7 s: at 2.6 s it is still dark and blocked, and at 2.75 s it is
    // lit and free.
    seconds(2.6);
    EXPECT_TRUE(isBlocked());
    EXPECT_FALSE(part("2")->isVisible());
    seconds(0.15);
    EXPECT_TRUE(part("2")->isVisible());
    EXPECT_FLOAT_EQ(part("2")->getScale(), 1.0f);
    EXPECT_FALSE(part("1")->isVisible());
    EXPECT_FALSE(part("obj")->isVisible());
    EXPECT_EQ(part("cassette2")->getPosition(), ember::Vec2(227, 453)) << "it went into the slot";
    EXPECT_EQ(part("cassette2")->getOpacity(), 0);
    EXPECT_EQ(part("cassette1")->getPosition(), ember::Vec2(227, 153)) << "the other cassette stays";
    EXPECT_FALSE(isBlocked());

    tapAt(kMachine);
    ASSERT_NE(host(), nullptr);
    EXPECT_EQ(host()->getGameType(), 2);
    EXPECT_NE(dynamic_cast<SecondGameLayer*>(host()->getGame()), nullptr);
    EXPECT_EQ(host()->getParent(), machine);
    // The game's music is looked at after 1.1 s, not right at the opening of the host.
    seconds(1.1);
    EXPECT_EQ(music(), "bgm_game2.mp3");
}

// The refresh from the game state; after the first clear one random screen offers a replay.
struct Refresh {
    const char* name;
    std::vector<ItemManager::ItemType> used;
    std::vector<ProgressManager::ConditionType> complete;
    int draw;  // the random number of the replay, -1 for none
    bool screen1, screen2;
    int left, right;
};

class RefreshTest : public GameMachineLayerTest, public ::testing::WithParamInterface<Refresh> {};

TEST_P(RefreshTest, TheRefreshDrawsTheScreensAndBatteriesFromTheGameState) {
    const Refresh& c = GetParam();
    // The number has to be queued before the machine opens, because the refresh that draws it is
    // part of opening.
    if (c.draw >= 0) ember::Random::getInstance()->queue({c.draw});
    openMachine({}, c.used, c.complete);
    EXPECT_EQ(part("1")->isVisible(), c.screen1);
    EXPECT_EQ(part("2")->isVisible(), c.screen2);
    EXPECT_EQ(part("left")->getOpacity(), c.left);
    EXPECT_EQ(part("right")->getOpacity(), c.right);
    // In the replay cases an empty queue shows that the refresh really drew the number.
    EXPECT_EQ(ember::Random::getInstance()->getQueuedCount(), 0u);
}

using C = ProgressManager::ConditionType;
// An inserted cassette lights its screen until its game is won. Once the ending has been reached,
// the draw decides without a cassette: 7 is odd and lights screen 1, 4 is even and lights screen
// 2.
INSTANTIATE_TEST_SUITE_P(
    States, RefreshTest,
    ::testing::Values(
        Refresh{"NothingInserted", {}, {}, -1, false, false, 0, 0},
        Refresh{"Battery1002InTheLeftSlot", {ItemManager::BATTERY_2}, {}, -1, false, false, 255, 0},
        Refresh{"Battery1001InTheRightSlot", {ItemManager::BATTERY_1}, {}, -1, false, false, 0, 255},
        Refresh{"Cassette1003LightsScreen1", {ItemManager::CASSETE_1}, {}, -1, true, false, 0, 0},
        Refresh{"AWonFirstGameIsDark", {ItemManager::CASSETE_1}, {C::MINI_GAME_1}, -1, false, false, 0, 0},
        Refresh{"Cassette1004LightsScreen2", {ItemManager::CASSETE_2}, {}, -1, false, true, 0, 0},
        Refresh{"AWonSecondGameIsDark", {ItemManager::CASSETE_2}, {C::MINI_GAME_2}, -1, false, false, 0, 0},
        Refresh{"AfterTheClearAnOddDrawOffersGame1", {}, {C::GAME_CLEAR}, 7, true, false, 0, 0},
        Refresh{"AfterTheClearAnEvenDrawOffersGame2", {}, {C::GAME_CLEAR}, 4, false, true, 0, 0}),
    [](const ::testing::TestParamInfo<Refresh>& test) { return test.param.name; });

TEST_F(GameMachineLayerTest, AWinClosesTheHostAndOpensTheFanCornerOnceAVisit) {
    openMachine({}, {Item::BATTERY_1, Item::BATTERY_2, Item::CASSETE_1});
    ASSERT_TRUE(part("1")->isVisible());
    tapAt(kMachine);
    ASSERT_NE(host(), nullptr);
    auto* noodles = dynamic_cast<FirstGameLayer*>(host()->getGame());
    ASSERT_NE(noodles, nullptr);
    seconds(1.1);
    EXPECT_EQ(music(), "bgm_game1.mp3");

    noodles->close();  // the end of a won game
    EXPECT_TRUE(isComplete(Type::MINI_GAME_1));
    frames(2);
    EXPECT_EQ(top(), machine);
    EXPECT_FALSE(part("1")->isVisible()) << "the won game's screen is dark";
    EXPECT_TRUE(isBlocked()) << "the first win's 6-s blocker";
    seconds(1.1);
    EXPECT_EQ(music(), "bgm_game.mp3");
    // The fan corner opens 2 s after the win. It is not there just before that, and 0.1 s later it
    // is.
    seconds(0.8);  // 1.95 s after the win
    EXPECT_FALSE(fanViewOnTop());
    seconds(0.1);
    ASSERT_TRUE(fanViewOnTop());
    EXPECT_EQ(top()->getParent(), machine);

    // The fan corner closes while a reward is still waiting: the redraw schedules no second view.
    complete(Type::MINI_GAME_2);  // its marker 2032 is open
    // Removing the top layer closes the fan corner and makes the machine redraw itself. The 3 s
    // after it are longer than the 2-s delay, so a view scheduled by that redraw would have
    // appeared. The two layers left are the room and the machine.
    game->removeObjectLayer();
    seconds(3);
    EXPECT_EQ(top(), machine);
    EXPECT_EQ(stackSize(), 2u);
}

// Opening a game lets the refresh after its win schedule the fan corner again, so the second win
// of a visit opens it by itself too.
TEST_F(GameMachineLayerTest, BothGamesWonInOneVisitEachOpenTheFanCorner) {
    openMachine({}, {Item::BATTERY_1, Item::BATTERY_2, Item::CASSETE_1, Item::CASSETE_2});
    // The order follows the machine: with both cassettes in, it offers game 1 first, and game 2
    // once the first is won.
    for (int won : {1, 2}) {
        tapAt(kMachine);
        ASSERT_NE(host(), nullptr) << won;
        EXPECT_EQ(host()->getGameType(), won);
        host()->getGame()->close();
        seconds(2.1);
        ASSERT_TRUE(fanViewOnTop()) << "after the win of game " << won;
        closeTop();
        // This also leaves time for a second fan corner to open by mistake after the first was
        // closed; the machine must still be on top.
        seconds(6);  // past the first win's blocker
        EXPECT_EQ(top(), machine);
    }
}

TEST_F(GameMachineLayerTest, AfterTheClearAReplayWinOpensNoFanCornerAndTheScreenIsDrawnAgain) {
    // The first number is drawn as the machine opens and the second at the refresh after the win,
    // so both must be queued before either happens. 1 is odd and offers game 1; 2 is even and
    // offers game 2.
    ember::Random::getInstance()->queue({1, 2});  // game 1 offered, then game 2 after the replay
    openMachine({}, {},
                {Type::GAME_CLEAR, Type::MINI_GAME_1, Type::MINI_GAME_2, Type::FAN_DRAWER_GAME_1,
                 Type::FAN_DRAWER_GAME_2});
    ASSERT_TRUE(part("1")->isVisible());
    tapAt(kMachine);
    ASSERT_NE(host(), nullptr);
    EXPECT_EQ(host()->getGameType(), 1);

    host()->getGame()->close();
    frames(2);
    EXPECT_EQ(top(), machine);
    EXPECT_TRUE(part("2")->isVisible()) << "drawn anew at the refresh";
    seconds(0.25);
    EXPECT_FALSE(isBlocked()) << "a repeated win blocks for 0.2 s only";
    // Longer than the 2 s after which a win with a waiting reward would open the fan corner.
    seconds(3);
    EXPECT_EQ(top(), machine) << "both markers complete: no fan corner";
}

// One cassette with what belongs to its game: the music while it runs and the condition that a win
// would complete.
struct Cassette {
    const char* name;
    ItemManager::ItemType cassette;
    const char* track;
    ProgressManager::ConditionType condition;
};

class BackTest : public GameMachineLayerTest, public ::testing::WithParamInterface<Cassette> {};

TEST_P(BackTest, BackDuringAGameClosesTheHostRestoresTheMusicAndCompletesNothing) {
    const Cassette& c = GetParam();
    openMachine({}, {Item::BATTERY_1, Item::BATTERY_2, c.cassette});
    tapAt(kMachine);
    ASSERT_NE(host(), nullptr);
    seconds(1.1);
    EXPECT_EQ(music(), c.track);

    pressBack();
    // The host is gone two frames after the back key, and the music has changed back within the
    // 1.1 s that follow.
    frames(2);
    EXPECT_EQ(top(), machine);
    seconds(1.1);
    EXPECT_EQ(music(), "bgm_game.mp3");
    EXPECT_FALSE(isComplete(c.condition));
    // A win would have opened the fan corner after 2 s, so 3 s are enough to rule it out.
    seconds(3);
    EXPECT_EQ(top(), machine) << "no fan corner without a win";
}

INSTANTIATE_TEST_SUITE_P(
    Games, BackTest,
    ::testing::Values(Cassette{"NoodleGame", ItemManager::CASSETE_1, "bgm_game1.mp3", C::MINI_GAME_1},
                      Cassette{"DrumGame", ItemManager::CASSETE_2, "bgm_game2.mp3", C::MINI_GAME_2}),
    [](const ::testing::TestParamInfo<Cassette>& test) { return test.param.name; });

// A host that counts the contacts the scene manager hands it and passes them on to its game.
class CountingHost : public GameLayer {
public:
    void onContactBegin(ember::PhysicsContact& contact) override {
        // The contact is counted and then still passed to the base class, so the game gets it just
        // as it would from an ordinary host.
        ++contacts;
        GameLayer::onContactBegin(contact);
    }
    int contacts = 0;
};

TEST_F(GameMachineLayerTest, ContactsGoToTheHostWhileItIsTheTopLayerAndItsGameIgnoresThem) {
    openMachine({});
    // The host is built with the base class's initialiser, because GameLayer's own factory would
    // not give the counting subclass.
    auto* counting = ember::createWithInit<CountingHost>(&GameLayer::initWithItemType, Item(1));
    ASSERT_NE(counting, nullptr);
    machine->addChild(counting);
    frames(2);
    auto* stage = ember::Stage::getInstance();
    EXPECT_TRUE(stage->raiseContactBegin());
    EXPECT_EQ(counting->contacts, 1);
    // Handling the contact as a collision would clear the noodle game, so an uncleared game shows
    // that it was ignored.
    EXPECT_FALSE(counting->getGame()->isCleared());
    EXPECT_EQ(top(), counting);

    openReady(FanView::create());  // another layer on top
    // The stage still accepts the contact, but the host is no longer the top layer, so its count
    // stays at 1.
    EXPECT_TRUE(stage->raiseContactBegin());
    EXPECT_EQ(counting->contacts, 1);
}

TEST_F(GameMachineLayerTest, AFileWithoutItsPartsLeavesTheMachineInert) {
    enterGame({Item::BATTERY_1});
    // The damaged files are put in after the room is entered and before the machine is created, so
    // that the machine alone is affected.
    useDamagedFiles("Game");
    sumiro::test::LogLines log;
    machine = openReady(GameMachineLayer::create());
    EXPECT_TRUE(log.contains("\"lid\""));
    tapAt(kMachine);
    frames(2);
    // On an intact machine this first tap would turn it to its back, at opacity 255, and play the
    // lid sound.
    EXPECT_EQ(part("back")->getOpacity(), 0);
    EXPECT_TRUE(played(kLidSound).empty());
}

}  // namespace
