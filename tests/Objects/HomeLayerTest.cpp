/*
 * Checks the room: turning between its walls, redrawing its parts from saved progress, the timed
 * chimes and fan, and the close-ups its objects open. The first fixture puts rooms straight onto
 * the title scene and calls loadLayer itself after changing items, conditions or the static puzzle
 * entries. The second enters the real game scene, where taps push close-ups onto the layer stack
 * and closing one refreshes the room. Because progress and entries are shared by all rooms,
 * table-driven cases reset them before setting up the next state.
 */
#include "Objects/HomeLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Data/Condition.h"
#include "Data/Item.h"
#include "GameSceneFixture.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Objects/AltarView.h"
#include "Objects/BoxView.h"
#include "Objects/CalenderView.h"
#include "Objects/Daruma.h"
#include "Objects/Door.h"
#include "Objects/FanView.h"
#include "Objects/FireHydrant.h"
#include "Objects/FurinView.h"
#include "Objects/FusumaClock.h"
#include "Objects/FusumaKokeshi.h"
#include "Objects/Grandmother.h"
#include "Objects/KokeshiShelf.h"
#include "Objects/MiniFusumaView.h"
#include "Objects/TvTable.h"
#include "Screens/GameScene.h"
#include "ember/FileUtils.h"
#include "ember/ImageView.h"
#include "ember/Scene.h"
#include "ember/Stage.h"
#include "ember/Widget.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::GameSceneFixture;
using sumiro::test::LogLines;
using Direction = ObjectLayer::Direction;
using Type = ProgressManager::ConditionType;
using Fusuma = ProgressManager::FusumaType;
using Color = FusumaKokeshi::ColorType;

// Frames run at 60 a second, so 0.2 s is 12 of them.
constexpr int kTurnFrames = 12;  // 0.2 s

void got(ItemManager::ItemType item) {
    ItemManager::getInstance()->getItem(item)->obtainItem();
}
// Obtains the item before using it, so a used item also counts as got. That is why using the match
// hides "right/match" and using the knife hides "back/knife" in the refresh table.
void used(ItemManager::ItemType item) {
    got(item);
    ItemManager::getInstance()->getItem(item)->use();
}
void done(Type condition) {
    ProgressManager::getInstance()->getCondition(condition)->complate();
}

// The wall's enum value is used as the index into the views, which holds only while all four walls
// are loaded. In the damaged room further down, the left wall sits at index 2 instead of 3.
ember::Node* part(const HomeLayer* room, HomeLayer::Wall wall, const std::string& name) {
    return room->getViews().at(static_cast<size_t>(wall))->getChildByName(name);
}
// A missing part or one of another type gives a text that matches no file name, so the comparison
// fails with the part's name in the message instead of reading through a null pointer.
std::string texture(const HomeLayer* room, HomeLayer::Wall wall, const std::string& name) {
    auto* picture = dynamic_cast<ember::ImageView*>(part(room, wall, name));
    return picture ? picture->getTextureFile() : "(no image \"" + name + "\")";
}
ember::ImageView* fanOf(const HomeLayer* room) {
    return dynamic_cast<ember::ImageView*>(part(room, HomeLayer::BACK_WALL, "fan"));
}

// Rooms on the running title scene, with fresh tables and puzzle entries and a tap counter
// above the room.
class HomeLayerTest : public GameFixture {
protected:
    // The title scene has to be running before the probe can be added to it. The probe covers
    // 270-370 by 950-1050, and taps that reach it are counted in floorTaps, which shows whether
    // input is blocked without touching the room.
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        ember::Widget* probe = addTapFloor(scene());  // shrunk to a small counter above the room
        probe->setContentSize(ember::Size(100, 100));
        probe->setAnchorPoint(ember::Vec2(0.5f, 0.5f));
        probe->setPosition(ember::Vec2(320, 1000));
    }

    static ember::Scene* scene() { return ember::Stage::getInstance()->getRunningScene(); }

    // A new room, past its opening.
    HomeLayer* openRoom() {
        // The single frame lets the room get past its opening. Tests that count frames from the
        // room's creation have to build it by hand.
        HomeLayer* room = HomeLayer::create();
        scene()->addChild(room);
        frames(1);
        return room;
    }

    // The names of the walls that show, in view order.
    static std::vector<std::string> shownWalls(const HomeLayer* room) {
        std::vector<std::string> shown;
        for (ember::Widget* wall : room->getViews()) {
            if (wall->isVisible()) shown.push_back(wall->getName());
        }
        return shown;
    }
};

TEST_F(HomeLayerTest, FourWallsWideWithTheFrontShown) {
    HomeLayer* room = openRoom();
    // Four walls of 640 each.
    EXPECT_EQ(room->getContentSize().width, 2560);
    EXPECT_EQ(room->getContentSize().height, 736);
    ASSERT_EQ(room->getViews().size(), 4u);
    EXPECT_EQ(room->getViews().at(3)->getName(), "left");
    EXPECT_EQ(shownWalls(room), (std::vector<std::string>{"front"}));
}

TEST_F(HomeLayerTest, TurnsGoRoundTheWalls) {
    struct Case {
        std::vector<Direction> turns;
        int index;
        const char* wall;
    };
    // Turning right adds one to the index and turning left takes one off, wrapping at both ends:
    // one left from 0 gives 3, and four rights come back to 0.
    const Case cases[] = {
        {{Direction::RIGHT}, 1, "right"},
        {{Direction::LEFT}, 3, "left"},
        {{Direction::RIGHT, Direction::RIGHT, Direction::RIGHT, Direction::RIGHT}, 0, "front"},
        {{Direction::LEFT, Direction::LEFT}, 2, "back"},
    };
    for (const Case& c : cases) {
        HomeLayer* room = openRoom();
        for (Direction d : c.turns) {
            room->switchThePoint(d);
            // Lets each slide finish before the next turn, so at the end only the wall turned to
            // is visible and it stands at x 0.
            frames(kTurnFrames);
        }
        EXPECT_EQ(room->getCurrentIndex(), c.index) << c.wall;
        EXPECT_EQ(shownWalls(room), (std::vector<std::string>{c.wall}));
        EXPECT_EQ(room->getViews().at(static_cast<size_t>(c.index))->getPositionX(), 0) << c.wall;
        // The scene is shared by all cases, so each room is taken off before the next one is
        // added.
        room->removeFromParent();
    }
}

TEST_F(HomeLayerTest, ATurnSlidesBothWallsWhileInputIsBlocked) {
    HomeLayer* room = openRoom();
    ember::Widget* front = room->getViews().at(0);
    ember::Widget* left = room->getViews().at(3);
    // Turning left brings the new wall in from the left: it moves from -640 to 0 while the front
    // moves from 0 to 640. The index changes before the slide starts, so it already names the wall
    // that is still on its way in.
    room->switchThePoint(Direction::LEFT);
    EXPECT_EQ(room->getCurrentIndex(), 3);  // at once
    EXPECT_EQ(left->getPositionX(), -640);  // waits on the side it comes from
    EXPECT_EQ(shownWalls(room), (std::vector<std::string>{"front", "left"}));

    // This tap falls during the slide and must not reach the probe. The same tap after the slide
    // is counted, which shows that the block is lifted again and that the point does hit the
    // probe.
    tapAt({320, 1000});
    frames(kTurnFrames - 2);
    EXPECT_EQ(floorTaps, 0);
    EXPECT_GT(front->getPositionX(), 0);
    EXPECT_LT(left->getPositionX(), 0);
    frames(1);
    EXPECT_EQ(front->getPositionX(), 640);
    EXPECT_EQ(left->getPositionX(), 0);
    tapAt({320, 1000});
    EXPECT_EQ(floorTaps, 1);
}

// The parts that the refresh shows or hides, as "wall/name".
const char* const kShownParts[] = {
    "front/bonus", "front/obj",   "front/open", "front/item",   "front/cat",   "front/watermelon",
    "right/dog",   "right/match", "back/cat",   "back/concent", "back/hammer", "back/knife",
    "back/open",   "back/bonus",  "left/bonus", "left/open",    "left/cat",    "left/break",
    "left/item",   "left/hobby",  "left/obj",   "left/left",    "left/right",
};
// What a new game shows of them.
const std::set<std::string> kNewGame = {"right/dog",  "right/match", "back/cat",  "back/hammer", "back/knife",
                                        "left/hobby", "left/obj",    "left/left", "left/right"};

// Splits "right/dog" into the wall "right" and its child "dog", and finds the wall by name, not by
// index. A part absent from the scene counts as hidden, so it is noticed only by a case that
// expects it to show.
std::set<std::string> shownParts(const HomeLayer* room) {
    std::set<std::string> shown;
    for (const std::string path : kShownParts) {
        const size_t slash = path.find('/');
        const std::string wallName = path.substr(0, slash);
        for (ember::Widget* wall : room->getViews()) {
            if (wall->getName() != wallName) continue;
            ember::Node* node = wall->getChildByName(path.substr(slash + 1));
            if (node && node->isVisible()) shown.insert(path);
        }
    }
    return shown;
}

TEST_F(HomeLayerTest, TheRefreshShowsEachPartFromTheItemsAndConditions) {
    // The expected set is the new game's parts plus shown and minus hidden, so a case lists only
    // its differences. With the first incense box got, "left/cat" is added and "back/cat" removed:
    // the cat has changed walls.
    struct Case {
        const char* state;
        std::function<void()> setUp;
        std::set<std::string> shown;   // besides a new game's
        std::set<std::string> hidden;  // of a new game's
        int carOpacity = 0;
    };
    // Both the used match and the completed altar are needed. The case with the altar alone opens
    // "back/open" but leaves the cat on the left wall, the dog in place and the match on show.
    const auto incenseLit = [] {
        got(ItemManager::INSENCE_STICKER_1);
        used(ItemManager::MATCH);
        done(Type::ALTAR_VIEW);
    };
    const std::set<std::string> goneWithTheIncense = {"back/cat", "right/dog", "left/obj", "right/match"};
    // Following the incense, the cat is at the back, then on the left, then at the front, and
    // after the clear it is gone. The three "bonus" parts appear with the clear, and each goes
    // once its own item is got: the box view's item removes the left one, the other two items
    // remove the front and back ones.
    const Case cases[] = {
        {"new game", [] {}, {}, {}},
        {"first incense box got", [] { got(ItemManager::INSENCE_STICKER_1); }, {"left/cat"}, {"back/cat"}},
        {"altar open, match unused",
         [] {
             got(ItemManager::INSENCE_STICKER_1);
             done(Type::ALTAR_VIEW);
         },
         {"back/open", "left/cat"},
         {"back/cat"}},
        {"incense lit at the open altar",
         incenseLit,
         {"front/cat", "front/obj", "back/open"},
         goneWithTheIncense},
        {"cleared after the incense",
         [&] {
             incenseLit();
             done(Type::GAME_CLEAR);
         },
         {"front/obj", "back/open", "front/bonus", "back/bonus", "left/bonus"},
         goneWithTheIncense},
        {"cleared, the box view's cat found",
         [] {
             done(Type::GAME_CLEAR);
             got(ItemManager::BONUS_BOX_VIEW);
         },
         {"front/bonus", "back/bonus"},
         {}},
        {"cleared, the shelf's and the panel wall's cats found",
         [] {
             done(Type::GAME_CLEAR);
             got(ItemManager::BONUS_KOKESHI_SHELF);
             got(ItemManager::BONUS_MINI_FUSUMA_VIEW);
         },
         {"left/bonus"},
         {}},
        {"shelf solved", [] { done(Type::KOKESHI_SHELF); }, {"front/open", "front/item"}, {}},
        {"shelf doll taken",
         [] {
             done(Type::KOKESHI_SHELF);
             got(ItemManager::KOKESHI);
         },
         {"front/open"},
         {}},
        {"cylinder broken", [] { done(Type::CYLINDER); }, {"left/break", "left/item"}, {}},
        {"cylinder's incense box taken",
         [] {
             done(Type::CYLINDER);
             got(ItemManager::INSENCE_STICKER_2);
         },
         {"left/break"},
         {}},
        {"cutter used", [] { used(ItemManager::CUTTER); }, {"left/open"}, {}},
        {"miser used", [] { used(ItemManager::MISER); }, {}, {"left/hobby"}},
        {"knife used", [] { used(ItemManager::KNIFE); }, {"front/watermelon"}, {"back/knife"}},
        {"power on", [] { done(Type::CONCENT); }, {"back/concent"}, {}},
        {"first cassette got", [] { got(ItemManager::CASSETE_1); }, {}, {"left/left"}},
        {"second cassette and hammer got",
         [] {
             got(ItemManager::CASSETE_2);
             got(ItemManager::HAMMER);
         },
         {},
         {"left/right", "back/hammer"}},
        {"match got", [] { got(ItemManager::MATCH); }, {}, {"right/match"}},
        {"alarm raised", [] { done(Type::FIRE_HYDRANT_ALARM); }, {}, {}, 255},
    };
    // One room serves all cases, so every refresh also has to undo what the previous state had
    // shown or hidden, and not just add to it.
    HomeLayer* room = openRoom();
    for (const Case& c : cases) {
        // Clears the items and conditions of the previous case. It has to come before setUp, which
        // would otherwise be wiped, and loadLayer has to come last, since the room redraws only
        // when told to.
        ProgressManager::getInstance()->resetAllData();
        c.setUp();
        room->loadLayer();
        std::set<std::string> expected = kNewGame;
        expected.insert(c.shown.begin(), c.shown.end());
        for (const std::string& gone : c.hidden)
            expected.erase(gone);
        EXPECT_EQ(shownParts(room), expected) << c.state;
        // The car stays visible in every state and only its opacity changes, from 0 to 255 with
        // the alarm. It is checked apart from the other parts because isVisible would not show the
        // difference.
        ember::Node* car = part(room, HomeLayer::LEFT_WALL, "car");
        EXPECT_TRUE(car->isVisible()) << c.state;
        EXPECT_EQ(car->getOpacity(), c.carOpacity) << c.state;
    }
}

TEST_F(HomeLayerTest, TheRefreshShowsEachPanelGroupsPicture) {
    struct Case {
        HomeLayer::Wall wall;
        const char* name;
        Fusuma group;
        int bits;
        const char* closed;
        const char* opened;
    };
    // In each file name the first digit belongs to the panel group and the last two are its bits
    // in decimal. All four panels of the upper small group open make 15, hence "fusuma615.png";
    // bits 1 and 4 together make 5, hence "fusuma205.png".
    const Case cases[] = {
        {HomeLayer::FRONT_WALL, "fusuma", Fusuma::TV_WALL, 1, "fusuma900.png", "fusuma901.png"},
        {HomeLayer::RIGHT_WALL, "fusuma", Fusuma::KOKESHI, 5, "fusuma200.png", "fusuma205.png"},
        {HomeLayer::RIGHT_WALL, "fusuma3", Fusuma::CLOCK, 2, "fusuma300.png", "fusuma302.png"},
        {HomeLayer::RIGHT_WALL, "fusuma4", Fusuma::DARUMA, 3, "fusuma400.png", "fusuma403.png"},
        {HomeLayer::BACK_WALL, "fusuma", Fusuma::FAN, 1, "fusuma500.png", "fusuma501.png"},
        {HomeLayer::BACK_WALL, "top", Fusuma::MINI_TOP, 15, "fusuma600.png", "fusuma615.png"},
        {HomeLayer::BACK_WALL, "bottom", Fusuma::MINI_BOTTOM, 6, "fusuma700.png", "fusuma706.png"},
        {HomeLayer::LEFT_WALL, "fusuma", Fusuma::CALENDER, 2, "fusuma800.png", "fusuma802.png"},
    };
    HomeLayer* room = openRoom();
    // The closed pictures are read from the untouched room first. Then all groups are set together
    // and drawn by a single refresh.
    for (const Case& c : cases)
        EXPECT_EQ(texture(room, c.wall, c.name), c.closed);
    auto* progress = ProgressManager::getInstance();
    progress->setFusumaValue(Fusuma::TV, 3);  // the stand's own panels show in its close-up only
    for (const Case& c : cases)
        progress->setFusumaValue(c.group, c.bits);
    room->loadLayer();
    for (const Case& c : cases)
        EXPECT_EQ(texture(room, c.wall, c.name), c.opened);
}

// Per shelf slot, which of its pieces show, bottom first ("1100" shows two).
std::string shelfPieces(const HomeLayer* room) {
    std::string shown;
    for (int slot = 1; slot <= 4; ++slot) {
        if (!shown.empty()) shown += " ";
        ember::Node* node = part(room, HomeLayer::FRONT_WALL, std::to_string(slot));
        for (int piece = 1; piece <= 4; ++piece)
            shown += node->getChildByName(std::to_string(piece))->isVisible() ? "1" : "0";
    }
    return shown;
}

TEST_F(HomeLayerTest, TheShelfShowsItsCountsTheAnswerOnceSolvedAndAllAfterTheClear) {
    struct Case {
        const char* state;
        std::vector<int> current;
        std::vector<Type> conditions;
        const char* pieces;
    };
    // The solved case keeps an entry of 1, 1, 1, 1 and still has to show 2, 4, 1, 3, so the answer
    // replaces the entry. After the clear every slot is full, whatever was entered.
    const Case cases[] = {
        {"new game", {1, 1, 1, 1}, {}, "1000 1000 1000 1000"},
        {"counts entered", {3, 1, 4, 2}, {}, "1110 1000 1111 1100"},
        {"solved", {1, 1, 1, 1}, {Type::KOKESHI_SHELF}, "1100 1111 1000 1110"},
        {"cleared", {1, 2, 1, 1}, {Type::GAME_CLEAR}, "1111 1111 1111 1111"},
    };
    HomeLayer* room = openRoom();
    for (const Case& c : cases) {
        ProgressManager::getInstance()->resetAllData();
        // The entry is a static that the room reads during loadLayer, so it is set before the
        // refresh. Setting it after the reset keeps it independent of what the reset does.
        KokeshiShelf::currentKokeshiShelf = c.current;
        for (Type condition : c.conditions)
            done(condition);
        room->loadLayer();
        EXPECT_EQ(shelfPieces(room), c.pieces) << c.state;
    }
}

TEST_F(HomeLayerTest, TheDollsShowTheirColoursAndBlueOnlyOnceTheDollIsBack) {
    struct Case {
        const char* state;
        std::vector<Color> current;
        bool dollUsed;
        bool solved;
        std::vector<std::string> pictures;
    };
    const std::vector<Color> start = FusumaKokeshi::DEFAULT_COLOR_TYPES;
    const std::vector<Color> answer = FusumaKokeshi::CORRECT_COLOR_TYPES;
    // Two rules combine here. Once solved, the answer row is drawn in place of the entry, and blue
    // is drawn as CLEAR wherever it falls until the doll is used. So the unused doll leaves the
    // first place empty in a new game but the fourth place empty in the solved row.
    const Case cases[] = {
        {"new game",
         start,
         false,
         false,
         {HomeLayer::CLEAR, HomeLayer::RED, HomeLayer::PURPLE, HomeLayer::GREEN, HomeLayer::YELLOW}},
        {"doll put back",
         start,
         true,
         false,
         {HomeLayer::BLUE, HomeLayer::RED, HomeLayer::PURPLE, HomeLayer::GREEN, HomeLayer::YELLOW}},
        {"answer entered",
         answer,
         true,
         false,
         {HomeLayer::GREEN, HomeLayer::RED, HomeLayer::YELLOW, HomeLayer::BLUE, HomeLayer::PURPLE}},
        {"solved",
         start,
         true,
         true,
         {HomeLayer::GREEN, HomeLayer::RED, HomeLayer::YELLOW, HomeLayer::BLUE, HomeLayer::PURPLE}},
        {"solved, doll not used",
         start,
         false,
         true,
         {HomeLayer::GREEN, HomeLayer::RED, HomeLayer::YELLOW, HomeLayer::CLEAR, HomeLayer::PURPLE}},
    };
    HomeLayer* room = openRoom();
    for (const Case& c : cases) {
        ProgressManager::getInstance()->resetAllData();
        FusumaKokeshi::currentColorTypes = c.current;
        if (c.dollUsed) used(ItemManager::KOKESHI);
        if (c.solved) done(Type::FUSUMA_KOKESHI);
        room->loadLayer();
        std::vector<std::string> pictures;
        for (int doll = 1; doll <= 5; ++doll)
            pictures.push_back(texture(room, HomeLayer::RIGHT_WALL, std::to_string(doll)));
        EXPECT_EQ(pictures, c.pictures) << c.state;
    }
    // A value outside the colours gets the empty picture. EXPECT_STREQ compares the characters,
    // not the pointers.
    EXPECT_STREQ(HomeLayer::getFileName(static_cast<Color>(7)), HomeLayer::CLEAR);
}

TEST_F(HomeLayerTest, TheChimesFlashTheLocksAnswerEverySixSeconds) {
    // The answer 1, 0, 2, 2, 0 flashes the chimes tagged 2, 1, 3, 3, 1 at 1, 2, 3, 4 and 5 s; the
    // replay starts again every 6 s. The frames in which each chime starts to show:
    const std::vector<int> rises[] = {
        {121, 301, 481, 661},  // tag 1
        {61, 421},             // tag 2
        {181, 241, 541, 601},  // tag 3
        {},                    // tag 4: not in the answer, never flashes
    };
    // Built without openRoom, whose extra frame would make every expected number off by one.
    HomeLayer* room = HomeLayer::create();
    scene()->addChild(room);
    ember::Widget* front = room->getViews().at(0);
    std::vector<int> seen[4];
    for (int frame = 1; frame <= 720; ++frame) {
        std::vector<uint8_t> before;
        for (int tag = 1; tag <= 4; ++tag)
            before.push_back(front->getChildByTag(tag)->getOpacity());
        frames(1);
        for (int tag = 1; tag <= 4; ++tag) {
            // Counts only the step from fully transparent to showing. Tag 3 flashes twice in a
            // row, but a flash of 0.6 s is over before the next second begins, so both are seen as
            // separate rises.
            if (before[static_cast<size_t>(tag - 1)] == 0 && front->getChildByTag(tag)->getOpacity() > 0)
                seen[tag - 1].push_back(frame);
        }
    }
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_EQ(seen[tag - 1], rises[tag - 1]) << "tag " << tag;
        // Between flashes the chimes are hidden by opacity alone and stay visible as nodes.
        EXPECT_TRUE(front->getChildByTag(tag)->isVisible()) << "tag " << tag;
    }
    // A flash lasts 0.6 s, 0.3 s up and 0.3 s down: the third replay's first one is gone at 816.
    ember::Node* second = front->getChildByTag(2);
    // The loop ended at frame 720, where the third replay begins. Its first flash starts 60 frames
    // later and lasts 36, so it still shows at 815 and is gone at 816.
    frames(95);
    EXPECT_GT(second->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(second->getOpacity(), 0);
}

TEST_F(HomeLayerTest, ADamagedFileGivesARoomWithoutTheMissingParts) {
    LogLines logs;
    useDamagedFiles("Objects/damagedroom");
    HomeLayer* room = openRoom();
    EXPECT_TRUE(logs.contains("\"back\"")) << "the missing wall";
    EXPECT_TRUE(logs.contains("\"tv\"")) << "the missing opener";
    EXPECT_TRUE(logs.contains("tag 2")) << "the missing chime";
    // The walls that were found close up without a gap, so the left wall is now at index 2 and a
    // left turn from the front has to wrap to it by the number of views, not by four.
    ASSERT_EQ(room->getViews().size(), 3u);
    EXPECT_EQ(room->getViews().at(2)->getName(), "left");
    // Turning the power on makes the refresh deal with the fan and the socket, which belong to the
    // wall that is missing here.
    done(Type::CONCENT);
    room->loadLayer();
    frames(400);  // a chime replay with a chime missing
    room->switchThePoint(Direction::LEFT);
    frames(kTurnFrames);
    EXPECT_EQ(shownWalls(room), (std::vector<std::string>{"left"}));

    // Without the search path not even the scene file is found. The room is still created, with no
    // views, and both a refresh and more than one 360-frame chime replay have to pass on it.
    ember::FileUtils::getInstance()->resetSearchPaths();
    HomeLayer* empty = openRoom();
    EXPECT_TRUE(logs.contains("HomeLayer.csb"));
    EXPECT_TRUE(empty->getViews().empty());
    empty->loadLayer();
    frames(400);
}

// The game scene after the fade, the tutorial seen, with the room at the bottom of the stack.
class HomeLayerInGameTest : public GameSceneFixture {
protected:
    // BY_TEST leaves entering the game to enterRoom, so that each test can name the conditions
    // that hold when the room is first drawn.
    HomeLayerInGameTest() : GameSceneFixture(Entry::BY_TEST) {}

    // Enters the game with the conditions complete.
    void enterRoom(const std::vector<Type>& conditions = {}) {
        enterGame({}, conditions);
        room = dynamic_cast<HomeLayer*>(game->getObjectLayers().at(0));
        ASSERT_NE(room, nullptr);
    }

    // Turns the room until the wall shows.
    void turnTo(HomeLayer::Wall wall) {
        // Waits out each slide, because input is blocked during it and a tap on the new wall would
        // be lost. At most three turns are needed with four walls.
        while (room->getCurrentIndex() != wall) {
            room->switchThePoint(Direction::RIGHT);
            frames(kTurnFrames);
        }
    }
    // A tap at the middle of a part of the wall that shows.
    void tapPart(const std::string& name) {
        // The leading :: picks this file's helper, which takes a wall; a plain part would find the
        // fixture's own one, which takes a view and a name. The part is looked up on the wall that
        // shows now, so turnTo has to come first.
        ember::Node* node = ::part(room, static_cast<HomeLayer::Wall>(room->getCurrentIndex()), name);
        ASSERT_NE(node, nullptr) << name;
        tapOn(node);
    }
    // Pops the top close-up, as the back button does, and waits a frame beyond its fade.
    void back() {
        closeTop();
        frames(1);
    }

    HomeLayer* room = nullptr;
};

// Each instantiation is a plain function, so its address fits the table's function pointer and one
// loop can check for a different class in each row.
template <class T>
bool isA(const ObjectLayer* layer) {
    return dynamic_cast<const T*>(layer) != nullptr;
}

TEST_F(HomeLayerInGameTest, EachObjectOpensItsCloseUpAsAChildOfTheRoom) {
    struct Case {
        HomeLayer::Wall wall;
        const char* name;
        bool (*opens)(const ObjectLayer*);
        const char* layerName;
    };
    const Case cases[] = {
        {HomeLayer::FRONT_WALL, "left", &isA<FurinView>, FurinView::LAYER_NAME},
        {HomeLayer::FRONT_WALL, "tv", &isA<TvTable>, TvTable::LAYER_NAME},
        {HomeLayer::FRONT_WALL, "shelf", &isA<KokeshiShelf>, KokeshiShelf::LAYER_NAME},
        {HomeLayer::RIGHT_WALL, "door", &isA<Door>, Door::LAYER_NAME},
        {HomeLayer::RIGHT_WALL, "daruma", &isA<Daruma>, Daruma::LAYER_NAME},
        {HomeLayer::RIGHT_WALL, "fusuma3", &isA<FusumaClock>, FusumaClock::LAYER_NAME},
        {HomeLayer::RIGHT_WALL, "kokeshi", &isA<FusumaKokeshi>, FusumaKokeshi::LAYER_NAME},
        {HomeLayer::BACK_WALL, "obj", &isA<MiniFusumaView>, MiniFusumaView::LAYER_NAME},
        {HomeLayer::BACK_WALL, "altar", &isA<AltarView>, AltarView::LAYER_NAME},
        {HomeLayer::BACK_WALL, "fire", &isA<FireHydrant>, FireHydrant::LAYER_NAME},
        {HomeLayer::BACK_WALL, "right", &isA<FanView>, FanView::LAYER_NAME},
        {HomeLayer::LEFT_WALL, "calender", &isA<CalenderView>, CalenderView::LAYER_NAME},
        {HomeLayer::LEFT_WALL, "hangingScroll", &isA<BoxView>, BoxView::LAYER_NAME},
        {HomeLayer::LEFT_WALL, "car", &isA<Grandmother>, Grandmother::LAYER_NAME},  // transparent before 2025
    };
    enterRoom();
    for (const Case& c : cases) {
        turnTo(c.wall);
        GameManager::isTouch = true;  // a close-up is opening: the room takes no taps
        // The tap has to be ignored while the flag is set. The flag is static and is cleared
        // straight after, or the real tap that follows would be ignored too and the stack would
        // stay at 1.
        tapPart(c.name);
        GameManager::isTouch = false;
        EXPECT_EQ(stackSize(), 1u) << c.name << " while a close-up opens";

        tapPart(c.name);
        ASSERT_EQ(stackSize(), 2u) << c.name;
        EXPECT_TRUE(c.opens(top())) << c.name;
        EXPECT_EQ(top()->getParent(), room) << c.name;
        EXPECT_EQ(top()->getLayerName(), c.layerName) << c.name;
        ASSERT_EQ(top()->getViews().size(), 1u) << c.name;
        EXPECT_EQ(top()->getViews().at(0)->getName(), "front") << c.name;
        frames(2);
        EXPECT_EQ(top()->getViews().at(0)->getOpacity(), 255) << c.name << " faded in";
        back();
        EXPECT_EQ(stackSize(), 1u) << c.name;
        // The close-up was a child of the room, so a count of one shows that closing removed it
        // from the room as well as from the stack.
        EXPECT_EQ(room->getChildrenCount(), 1u) << c.name << ": only the scene file's root is left";
    }
}

// Records the fan's picture every frame: how often it changed, and whether each change took
// the next picture round the three.
struct FanRecord {
    int changes = 0;
    bool inOrder = true;
};
// Compares the picture before and after each single frame. At 0.03 s a picture and about 0.017 s a
// frame, no frame can hold two changes, so each change must lead to the next name, with the last
// going back to the first. Once false, inOrder stays false.
FanRecord recordFan(ember::ImageView* fan, int frameCount) {
    FanRecord record;
    const auto& names = HomeLayer::FILENAME;
    for (int frame = 0; frame < frameCount; ++frame) {
        const std::string before = fan->getTextureFile();
        ember::Stage::getInstance()->stepFrame();
        const std::string after = fan->getTextureFile();
        if (after == before) continue;
        ++record.changes;
        for (size_t i = 0; i < names.size(); ++i) {
            if (before == names[i]) record.inOrder &= after == names[(i + 1) % names.size()];
        }
    }
    return record;
}

TEST_F(HomeLayerInGameTest, WithThePowerOnTheFanTurnsUntilATapAndAgainAfterTheRefresh) {
    enterRoom({Type::CONCENT});
    ember::ImageView* fan = fanOf(room);
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u);
    FanRecord turning = recordFan(fan, 60);
    // 60 frames are 1 s, and 1 / 0.03 is 33.3, so 33 or 34 changes fit depending on where the
    // first one falls.
    EXPECT_GE(turning.changes, 33);  // a picture every 0.03 s
    EXPECT_LE(turning.changes, 34);
    EXPECT_TRUE(turning.inOrder);

    tapPart("tv");
    ASSERT_EQ(stackSize(), 2u);
    // Opening a close-up stops the fan's action altogether, so the picture stands still under it.
    EXPECT_EQ(fan->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(recordFan(fan, 60).changes, 0);

    back();  // the refresh starts it again, picking up where it stopped
    FanRecord again = recordFan(fan, 180);
    EXPECT_EQ(again.changes, 100);  // 3 s at 0.03 s a picture
    EXPECT_TRUE(again.inOrder);
    // Still one action after the restart. A second one added by the refresh would run alongside
    // the first and change the picture too often.
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u);

    GameManager::isTouch = true;  // a tap the room skips leaves the fan turning
    tapPart("shelf");
    GameManager::isTouch = false;
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_EQ(fan->getNumberOfRunningActions(), 1u);
    // 10 frames are about 0.167 s, enough for at least 5 pictures.
    EXPECT_GE(recordFan(fan, 10).changes, 5);
}

TEST_F(HomeLayerInGameTest, WithoutPowerTheFanStandsStill) {
    enterRoom();
    ember::ImageView* fan = fanOf(room);
    EXPECT_EQ(recordFan(fan, 60).changes, 0);
    // Opening and closing a close-up runs the refresh, which must not start the fan while the
    // power is off.
    tapPart("tv");
    back();
    EXPECT_EQ(fan->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fan->getTextureFile(), HomeLayer::FILENAME[0]);
}

TEST_F(HomeLayerInGameTest, AClosingCloseUpRedrawsTheRoomAtOnce) {
    enterRoom();
    turnTo(HomeLayer::BACK_WALL);
    tapPart("obj");
    ASSERT_EQ(stackSize(), 2u);
    // The progress changes while the close-up is on top, so the room beneath still shows the old
    // state until it is refreshed.
    got(ItemManager::HAMMER);
    ProgressManager::getInstance()->setFusumaValue(Fusuma::MINI_TOP, 9);
    // Called directly instead of through back(), which would run frames. The checks follow without
    // a frame in between, and the bits 9 have to appear at once as "fusuma609.png".
    game->removeObjectLayer();  // the layer beneath redraws before the closing fade ends
    EXPECT_FALSE(::part(room, HomeLayer::BACK_WALL, "hammer")->isVisible());
    EXPECT_EQ(texture(room, HomeLayer::BACK_WALL, "top"), "fusuma609.png");
}

}  // namespace
