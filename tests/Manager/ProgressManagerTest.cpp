/*
 * Checks how the progress manager turns stored state into a current hint and writes progress back
 * to saved files. State lives in three tables, Item.csv, Condition.csv and Hint.csv, in a value
 * per sliding-panel group, and in static lists of the puzzle classes. A table test puts default
 * files into its sandbox first, may set cells in the loaded tables, then calls the manager and
 * compares its answer, the saved text or the log. Tests that look for a hint view also need a
 * layer from showScene, because the view is added to the current one.
 */
#include "Manager/ProgressManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/Hint.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Objects/AltarInput.h"
#include "Objects/ClockInput.h"
#include "Objects/DarumaInput.h"
#include "Objects/DoorInput.h"
#include "Objects/FusumaKokeshi.h"
#include "Objects/FusumaUchiwaInput.h"
#include "Objects/KokeshiShelf.h"
#include "Objects/TvScrew.h"
#include "Screens/HintViewLayer.h"
#include "Screens/Scene.h"
#include "TableSandbox.h"
#include "ember/AutoreleasePool.h"
#include "ember/Create.h"
#include "ember/Log.h"

namespace {

using sumiro::test::TableSandbox;

using Type = ProgressManager::ConditionType;
using Group = ProgressManager::FusumaType;

// A cell to set to "1": file, id, column.
struct Mark {
    // Plain pointers that copy nothing, so the text has to outlive the Mark. Literals do, and
    // solveStepsBefore passes the text of a local string that lasts through the call.
    const char* file;
    const char* id;
    const char* column;
};

const Mark GOT_1001{"Item.csv", "1001", "isGet"};
const Mark USED_1001{"Item.csv", "1001", "isUse"};
const Mark GOT_1002{"Item.csv", "1002", "isGet"};
const Mark GOT_1003{"Item.csv", "1003", "isGet"};
const Mark USED_1003{"Item.csv", "1003", "isUse"};
// The column is spelled isComplate in the table header too, so the two must stay alike.
const Mark DONE_2001{"Condition.csv", "2001", "isComplate"};
const Mark DONE_2003{"Condition.csv", "2003", "isComplate"};
const Mark OPEN_3001{"Hint.csv", "3001", "isOpen"};

CsvData* table(const std::string& name) {
    return CsvManager::getInstance()->getCsvData(name);
}

void mark(const std::vector<Mark>& marks) {
    for (const auto& m : marks)
        table(m.file)->setValue(m.id, m.column, "1");
}

// A scene layer to stand in for the current one.
class StandInScene : public Vantor::Scene {
public:
    bool init() override { return Vantor::Scene::init(); }
};

class ProgressManagerTest : public ::testing::Test {
protected:
    // Takes the small tables under chain/ instead of the pack's own. Callers do this before they
    // read a table.
    void useChain() {
        for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"}) {
            sandbox.copyDefault(std::string("chain/") + name, name);
        }
    }

    void TearDown() override {
        // The scene manager outlives the test, so its pointer is cleared before the layer it names
        // is released.
        SceneManager::getInstance()->currentScene = nullptr;
        if (scene) scene->release();
    }

    Vantor::Scene* showScene() {
        scene = ember::createWith<StandInScene>();
        // Without this hold the layer would go when the autorelease pool is drained, as one test
        // does before TearDown releases it.
        scene->retain();
        SceneManager::getInstance()->currentScene = scene;
        return scene;
    }

    static HintViewLayer* hintView(Vantor::Scene* layer) {
        for (ember::Node* child : layer->getChildren()) {
            // The depth is part of the check: a hint view at another depth than 120 is not found.
            if (auto* view = dynamic_cast<HintViewLayer*>(child); view && child->getLocalZOrder() == 120)
                return view;
        }
        return nullptr;
    }

    TableSandbox sandbox;
    StandInScene* scene = nullptr;
};

struct ChainCase {
    const char* name;
    std::vector<Mark> marks;
    const char* current;
};

TEST_F(ProgressManagerTest, TheCurrentHintIsTheFirstWhoseMarkersAllFail) {
    // A hint is obsolete once one of its markers holds, and the first that is not obsolete is
    // current. 3001 asks for item 1001 to be got, so GOT_1001 alone moves on to 3002. The list of
    // 3003 names two things, 2001 done and 1002 got, and either one leads to 3004. For 3005,
    // having 1003 is not enough; it has to be used. When nothing remains, as in the last case, the
    // answer stays at 3006 and does not become null.
    const ChainCase cases[] = {
        {"nothing done", {}, "3001"},
        {"picked up", {GOT_1001}, "3002"},
        {"used", {GOT_1001, USED_1001}, "3003"},
        {"the second marker of a list holds", {GOT_1001, USED_1001, DONE_2001}, "3004"},
        {"the first marker of a list holds", {GOT_1001, USED_1001, GOT_1002}, "3004"},
        {"a hint marker holds once that hint is open", {GOT_1001, USED_1001, GOT_1002, OPEN_3001}, "3005"},
        {"an entry without a key asks for use", {GOT_1001, USED_1001, GOT_1002, OPEN_3001, GOT_1003}, "3005"},
        {"used without key", {GOT_1001, USED_1001, GOT_1002, OPEN_3001, USED_1003}, "3006"},
        {"all obsolete gives the last",
         {GOT_1001, USED_1001, GOT_1002, OPEN_3001, USED_1003, DONE_2003},
         "3006"},
    };
    useChain();
    for (const auto& c : cases) {
        // Each case lists its whole state, so it must not inherit marks from the case before.
        sandbox.restart();
        mark(c.marks);
        Hint* hint = ProgressManager::getInstance()->getHint();
        ASSERT_NE(hint, nullptr) << c.name;
        EXPECT_EQ(hint->getId(), c.current) << c.name;
    }
}

// Sets the first marker of every pack hint before the given one, as a player finishing those steps.
void solveStepsBefore(const std::string& hintId) {
    CsvData* hints = table("Hint.csv");
    // Walks the hints in table order and stops at the given one, which stays unmarked. An id that
    // is not in the table would mark the steps of every hint.
    for (const auto& id : hints->getValues("id")) {
        if (id == hintId) return;
        const std::string marker = CsvData::getNestData(hints->getValue(id, "conditionId")).front();
        const std::string key = CsvData::getNestData(hints->getValue(id, "conditionKey")).front();
        // The number range picks the table: from 3000 a hint, from 2000 to 2999 a condition, below
        // 2000 an item. stoi throws on text that does not start with a number, so the first marker
        // of each walked row needs one.
        const int number = std::stoi(marker);
        if (number >= 3000) mark({{"Hint.csv", marker.c_str(), "isOpen"}});
        if (number >= 2000 && number < 3000) mark({{"Condition.csv", marker.c_str(), "isComplate"}});
        if (number < 2000) mark({{"Item.csv", marker.c_str(), "isGet"}});
        // A marker with another key than isGet asks for use, and the item then gets both flags, as
        // a player has to get it first.
        if (number < 2000 && key != "isGet") mark({{"Item.csv", marker.c_str(), "isUse"}});
    }
}

struct PackCase {
    const char* name;
    const char* solvedBefore;  // every step before this hint done, or none
    std::vector<Mark> marks;
    const char* current;
};

TEST_F(ProgressManagerTest, ThePacksHintsFollowTheOrderOfSolving) {
    const Mark dollGot{"Item.csv", "1007", "isGet"};
    const Mark dollUsed{"Item.csv", "1007", "isUse"};
    const Mark cutterGot{"Item.csv", "1012", "isGet"};
    const Mark socketSolved{"Condition.csv", "2031", "isComplate"};
    const Mark cleared{"Condition.csv", "2002", "isComplate"};
    std::vector<Mark> clearedWithEveryCat{cleared};
    for (const char* cat : {"1101", "1102", "1103", "1104", "1105", "1106", "1107", "1108"}) {
        clearedWithEveryCat.push_back({"Item.csv", cat, "isGet"});
    }
    // The first hint that is not obsolete decides, not the number of steps done. With the steps
    // before 3010 done, condition 2031 makes both 3010 and 3011 obsolete, so the answer jumps to
    // 3012. Clearing the game leads to 3034, and getting items 1101 to 1108 as well takes it to
    // the last hint, 3041.
    const PackCase cases[] = {
        {"nothing done", nullptr, {}, "3001"},
        {"only the doll got", nullptr, {dollGot}, "3002"},
        {"the doll used and the cutter got", nullptr, {dollGot, dollUsed, cutterGot}, "3004"},
        {"up to the cassettes, the screwdriver unused", "3010", {}, "3010"},
        {"the socket lock solved skips the screws", "3010", {socketSolved}, "3012"},
        {"every puzzle solved before the escape", "3033", {}, "3033"},
        {"cleared with no cat found", "3033", {cleared}, "3034"},
        {"every cat found gives the last hint", "3033", clearedWithEveryCat, "3041"},
    };
    for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"}) {
        // Copied once for all cases, since copy_file fails when the target exists.
        std::filesystem::copy_file(std::string(SUMIRO_RES_DIR) + "/CsvData/" + name,
                                   sandbox.resources + name);
    }
    for (const auto& c : cases) {
        sandbox.restart();
        if (c.solvedBefore) solveStepsBefore(c.solvedBefore);
        mark(c.marks);
        EXPECT_EQ(ProgressManager::getInstance()->getHint()->getId(), c.current) << c.name;
    }
}

TEST_F(ProgressManagerTest, AMarkerNamingAMissingRowHoldsAndAnEmptyListNamesItemZero) {
    sandbox.putDefault("Item.csv", "id,isGet,isUse\n1001,0,0");
    // Row 3001 names item 1999, which is not in the table, and a missing row counts as set, so the
    // hint is obsolete. The empty list of 3002 is read as item 0, also missing, with the same
    // result. 3003 asks for item 1001, whose isGet is 0, so it is the current one.
    sandbox.putDefault(
        "Hint.csv",
        "id,text,conditionId,conditionKey,isOpen\n3001,a,1999,isGet,0\n3002,b,,,0\n3003,c,1001,isGet,0");
    EXPECT_EQ(ProgressManager::getInstance()->getHint()->getId(), "3003");
    EXPECT_EQ(sandbox.logged("getByID:0file :Item.csv"), 1);
}

TEST_F(ProgressManagerTest, WithoutHintsThereIsNothingToShowOrSave) {
    Vantor::Scene* layer = showScene();
    // First with no Hint.csv put in place, then with a table that has a header and no rows.
    for (const bool header : {false, true}) {
        sandbox.restart();
        if (header) sandbox.putDefault("Hint.csv", "id,text,conditionId,conditionKey,isOpen");
        EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
        ProgressManager::getInstance()->provideIncentive();
        EXPECT_EQ(hintView(layer), nullptr);
        EXPECT_TRUE(sandbox.savedNames().empty());
    }
}

TEST_F(ProgressManagerTest, ProvideIncentiveUnlocksShowsAndSaves) {
    useChain();
    Vantor::Scene* layer = showScene();
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_NE(hintView(layer), nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_NE(sandbox.saved("Hint.csv").find("3001,拿电池,1001,isGet,1"), std::string::npos);
    // Unlocking does not make the hint obsolete by itself.
    EXPECT_EQ(ProgressManager::getInstance()->getHint()->getId(), "3001");

    layer->removeAllChildren();
    // Removal takes the view off the layer, but the pool may still hold it. The flag is read after
    // the drain, when the view is gone.
    ember::AutoreleasePool::getInstance()->drain();
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

TEST_F(ProgressManagerTest, WhenEveryHintIsObsoleteTheLastIsUnlockedAgain) {
    useChain();
    // The same marks as the last chain case, which make each hint obsolete.
    mark({GOT_1001, USED_1001, GOT_1002, OPEN_3001, USED_1003, DONE_2003});
    Vantor::Scene* layer = showScene();
    ProgressManager::getInstance()->provideIncentive();
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(table("Hint.csv")->getValue("3006", "isOpen"), "1");
    int views = 0;
    for (ember::Node* child : layer->getChildren())
        views += dynamic_cast<HintViewLayer*>(child) != nullptr;
    // Each call adds a view of its own and does not replace the one before.
    EXPECT_EQ(views, 2);
    layer->removeAllChildren();
}

TEST_F(ProgressManagerTest, WithoutASceneLayerTheHintIsStillUnlockedAndSaved) {
    useChain();
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(sandbox.logged("no scene layer"), 1);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());  // no view built for nowhere
    EXPECT_NE(sandbox.saved("Hint.csv").find("3001,拿电池,1001,isGet,1"), std::string::npos);
}

TEST_F(ProgressManagerTest, CompletingAConditionSavesIt) {
    useChain();
    auto* progress = ProgressManager::getInstance();
    EXPECT_EQ(progress->getCondition(Type::TUTORIAL), progress->getCondition(Type::TUTORIAL));
    EXPECT_FALSE(progress->getCondition(Type::TUTORIAL)->isComplate());
    progress->complateCondition(Type::TUTORIAL);
    EXPECT_TRUE(progress->getCondition(Type::TUTORIAL)->isComplate());
    EXPECT_EQ(sandbox.saved("Condition.csv"), "id,isComplate\n2001,1\n2002,0\n2003,0");
    EXPECT_EQ(sandbox.logged("Assert failed"), 0);
}

TEST_F(ProgressManagerTest, AConditionWithoutARowAtItsPlaceIsLoggedAndReadsAsTheTableSays) {
    sandbox.expectAssert("Condition.csv holds no row 2005 at its place");
    sandbox.expectAssert("Condition.csv holds no row 2001 at its place");
    // 2005 has no row here, and 2001 stands second, where the chain table has it first. Both count
    // as not at their place, but 2001 can still be read and written by its id.
    sandbox.putDefault("Condition.csv", "id,isComplate\n2002,0\n2001,0");
    auto* progress = ProgressManager::getInstance();

    Condition* stray = progress->getCondition(Type::DOOR_INPUT);  // no row at all
    EXPECT_EQ(stray->getId(), "2005");
    EXPECT_TRUE(stray->isComplate());
    EXPECT_EQ(progress->getCondition(Type::DOOR_INPUT), stray);
    // One for each of the two lookups above, so keeping the handle does not silence the message.
    EXPECT_EQ(sandbox.logged("Assert failed: Condition.csv holds no row 2005 at its place"), 2);

    Condition* moved = progress->getCondition(Type::TUTORIAL);  // a row elsewhere
    EXPECT_EQ(moved->getId(), "2001");
    progress->complateCondition(Type::TUTORIAL);
    EXPECT_EQ(sandbox.saved("Condition.csv"), "id,isComplate\n2002,0\n2001,1");

    ember::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(progress->getCondition(Type::DOOR_INPUT)->getId(), "2005");  // kept past the frame
}

// Ids at the ends of the int range are rows of no place, like any other unknown id.
TEST_F(ProgressManagerTest, AConditionIdAtTheEndsOfTheIntRangeHasNoPlace) {
    // Both rows exist, so their flags can be read by id. What they lack is a place: an index got
    // by subtracting a first id such as 2001 from INT_MIN would not fit an int.
    sandbox.putDefault("Condition.csv", "id,isComplate\n-2147483648,0\n2001,0\n2147483647,0");
    auto* progress = ProgressManager::getInstance();
    for (const int id : {INT_MIN, INT_MAX}) {
        const std::string text = std::to_string(id);
        SCOPED_TRACE(text);
        sandbox.expectAssert("Condition.csv holds no row " + text + " at its place");
        Condition* stray = progress->getCondition(static_cast<Type>(id));
        EXPECT_EQ(stray->getId(), text);
        EXPECT_FALSE(stray->isComplate());  // its row says so
        EXPECT_EQ(sandbox.logged("Condition.csv holds no row " + text + " at its place"), 1);
    }
}

TEST_F(ProgressManagerTest, PanelValuesHoldTheOpenBitsOfEachGroup) {
    auto* progress = ProgressManager::getInstance();
    for (int group = 1; group <= 9; ++group) {
        const auto type = static_cast<Group>(group);
        EXPECT_EQ(progress->getFusumaVlaue(type), 0);
        EXPECT_EQ(progress->getFusumaFileName(type), "fusuma" + std::to_string(group * 100) + ".png");
    }
    // 5 is 101 in binary, so bits 0 and 2 are set and bit 1 is clear.
    progress->setFusumaValue(Group::KOKESHI, 5);
    EXPECT_EQ(progress->getFusumaVlaue(Group::KOKESHI), 5);
    EXPECT_TRUE(progress->getFusumaFlg(Group::KOKESHI, 0));
    EXPECT_FALSE(progress->getFusumaFlg(Group::KOKESHI, 1));
    EXPECT_TRUE(progress->getFusumaFlg(Group::KOKESHI, 2));
    // 40 lies past the bits of a 32-bit int, where a plain shift would be undefined, and has to
    // answer false.
    EXPECT_FALSE(progress->getFusumaFlg(Group::KOKESHI, 40));
    sandbox.log.clear();
    // The number is the group times 100 plus the value, 2 * 100 + 5 = 205.
    EXPECT_EQ(progress->getFusumaFileName(Group::KOKESHI), "fusuma205.png");
    EXPECT_EQ(sandbox.log.lines(), (std::vector<std::string>{"fusuma205.png"}));
}

TEST_F(ProgressManagerTest, AGroupOutsideOneToNineIsLoggedAndNeutral) {
    sandbox.expectAssert("no sliding-panel group");
    auto* progress = ProgressManager::getInstance();
    for (const int group : {0, 10, -1}) {
        const auto type = static_cast<Group>(group);
        progress->setFusumaValue(type, 3);
        EXPECT_EQ(progress->getFusumaVlaue(type), 0);
        EXPECT_FALSE(progress->getFusumaFlg(type, 0));
        EXPECT_EQ(progress->getFusumaFileName(type), "");
    }
    // Three groups with four calls each, 3 * 4 = 12.
    EXPECT_EQ(sandbox.logged("Assert failed: no sliding-panel group"), 12);
    EXPECT_EQ(progress->getFusumaFileName(Group::TV_WALL), "fusuma900.png");
}

void disturbThePuzzles() {
    // These lists are static and keep their values from one test to the next. The test that calls
    // this relies on resetAllData to put them back.
    TvScrew::currentScrewFlgs = {false, false};
    KokeshiShelf::currentKokeshiShelf = {2, 4, 1, 3};
    ClockInput::currentAngles = {150, 300, 90};
    FusumaKokeshi::currentColorTypes.assign(5, FusumaKokeshi::ColorType::RED);
    DarumaInput::currentMacaroons = {2, 7, 1, 3};
    AltarInput::currentPasswords = {2, 9, 3};
    DoorInput::currentFileNames.assign(4, DoorInput::IconType::DOG);
    FusumaUchiwaInput::currentAngles = {-270, 90, -270, 270};
}

TEST_F(ProgressManagerTest, ResetAllDataClearsEverythingThenSavesThenLogsTheTables) {
    useChain();
    auto* progress = ProgressManager::getInstance();
    for (const char* name : {"Item.csv", "Condition.csv", "Hint.csv"}) {
        CsvData* data = table(name);
        for (const auto& id : data->getValues("id")) {
            for (const auto& column : data->getKeys()) {
                // rfind with position 0 asks whether the name starts with condition. conditionId
                // and conditionKey are left alone along with id and text, while flags such as
                // isOpen and isGet become 1.
                if (column != "id" && column != "text" && column.rfind("condition", 0) != 0)
                    data->setValue(id, column, "1");
            }
        }
    }
    for (int group = 1; group <= 9; ++group)
        progress->setFusumaValue(static_cast<Group>(group), 3);
    disturbThePuzzles();

    // Each table is logged only once every table is on disk.
    std::vector<std::string> order;
    std::vector<std::string> savedWhenLogged;
    // Reads the saved copy at the moment its table's name is logged. If the log came before the
    // save, the text read here would not match the defaults yet.
    ember::setLogSink([&](const std::string& line) {
        if (line == "Hint.csv" || line == "Item.csv" || line == "Condition.csv") {
            order.push_back(line);
            savedWhenLogged.push_back(sandbox.saved(line));
        }
    });
    progress->resetAllData();

    EXPECT_EQ(order, (std::vector<std::string>{"Hint.csv", "Item.csv", "Condition.csv"}));
    ASSERT_EQ(savedWhenLogged.size(), 3u);
    EXPECT_EQ(savedWhenLogged[0], TableSandbox::read(sandbox.resources + "Hint.csv"));
    EXPECT_EQ(savedWhenLogged[1], TableSandbox::read(sandbox.resources + "Item.csv"));
    EXPECT_EQ(savedWhenLogged[2], TableSandbox::read(sandbox.resources + "Condition.csv"));

    for (int group = 1; group <= 9; ++group)
        EXPECT_EQ(progress->getFusumaVlaue(static_cast<Group>(group)), 0);
    EXPECT_EQ(TvScrew::currentScrewFlgs, (std::vector<bool>{true, true}));
    EXPECT_EQ(KokeshiShelf::currentKokeshiShelf, KokeshiShelf::DEFAULT_KOKESHI_SHELF);
    EXPECT_EQ(ClockInput::currentAngles, ClockInput::DEFAULT_ANGLES);
    EXPECT_EQ(FusumaKokeshi::currentColorTypes, FusumaKokeshi::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(DarumaInput::currentMacaroons, DarumaInput::defaultMacaroons);
    EXPECT_EQ(AltarInput::currentPasswords, AltarInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(DoorInput::currentFileNames, DoorInput::DEFAULT_FILENAMES);
    EXPECT_EQ(FusumaUchiwaInput::currentAngles, FusumaUchiwaInput::DEFAULT_ANGLES);
}

TEST(PuzzleDefaultsTest, TheListsStartAtTheirDefaults) {
    // The reset test compares the lists with these constants and would not notice a change in the
    // constants themselves, so their values are spelled out here.
    EXPECT_EQ(KokeshiShelf::DEFAULT_KOKESHI_SHELF, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(ClockInput::DEFAULT_ANGLES, (std::vector<float>{270, 60, 0}));
    EXPECT_EQ(FusumaKokeshi::DEFAULT_COLOR_TYPES.size(), 5u);
    EXPECT_EQ(static_cast<int>(FusumaKokeshi::DEFAULT_COLOR_TYPES[1]), 4);
    EXPECT_EQ(DarumaInput::defaultMacaroons, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(AltarInput::DEFAULT_PASSWORDS, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(static_cast<int>(DoorInput::DEFAULT_FILENAMES[3]), 3);
    EXPECT_EQ(FusumaUchiwaInput::DEFAULT_ANGLES, (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(ProgressManagerTest, ResetGingerBreadClearsOnlyTheBonusFindsAndThePanels) {
    // 1101 and 1108 lose isGet, while 1001 and 1100, the id just below them, keep it. 1101 starts
    // with isUse set as well, to show that the reset leaves this flag at 1.
    sandbox.putDefault("Item.csv", "id,isGet,isUse\n1001,1,1\n1100,1,0\n1101,1,1\n1108,1,0");
    sandbox.putDefault("Condition.csv", "id,isComplate\n2001,1\n2002,1");
    auto* progress = ProgressManager::getInstance();
    progress->setFusumaValue(Group::FAN, 3);

    progress->resetGingerBread();

    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet,isUse\n1001,1,1\n1100,1,0\n1101,0,1\n1108,0,0");
    EXPECT_EQ(sandbox.saved("Condition.csv"), "id,isComplate\n2001,1\n2002,1");
    // The conditions are not part of this reset, so a game once cleared stays cleared.
    EXPECT_TRUE(progress->getCondition(Type::GAME_CLEAR)->isComplate());
    EXPECT_EQ(progress->getFusumaVlaue(Group::FAN), 0);
}

}  // namespace
