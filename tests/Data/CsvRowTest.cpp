/*
 * Tests the row handles Item, Condition and Hint, which read and write cells of tables held by
 * CsvManager. The fixture puts small default tables into a sandbox before each test, and a handle
 * is then created from a row's id. Writes go to the shared table in memory, so another handle of
 * the same row sees them at once, while the disk stays untouched without a save. Handles are
 * autoreleased, so a test that needs one past a drain of the pool must retain it.
 */
#include "Data/CsvRow.h"

#include <gtest/gtest.h>

#include "Common/CsvData.h"
#include "Data/Condition.h"
#include "Data/Hint.h"
#include "Data/Item.h"
#include "Manager/CsvManager.h"
#include "TableSandbox.h"
#include "ember/AutoreleasePool.h"
#include "ember/WeakRef.h"

namespace {

using sumiro::test::TableSandbox;

class CsvRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each row is a different way of filling the isGet cell, down to 1007, which ends after
        // its id. There are seven rows, the count that the missing-row test expects to find
        // unchanged.
        sandbox.putDefault(
            "Item.csv", "id,isGet,isUse\n1001,0,0\n1002,1,0\n1003,,0\n1004,00,0\n1005, 0,0\n1006,no,0\n1007");
        sandbox.putDefault("Condition.csv", "id,isComplate\n2001,0\n2002,1");
        // The doubled backslash puts a backslash and an n into the cell, which getHintText turns
        // into a line feed. The bar separates the entries of the two condition lists, whose
        // positions correspond: 1007 goes with isGet and 2001 with isComplate.
        sandbox.putDefault(
            "Hint.csv",
            "id,text,conditionId,conditionKey,isOpen\n3001,先开架子\\n再拿娃娃,1007|2001,isGet|isComplate,0");
    }

    TableSandbox sandbox;
};

TEST_F(CsvRowTest, AFlagIsSetUnlessItsCellIsExactlyZero) {
    const std::pair<const char*, bool> cases[] = {
        {"1001", false},  // "0"
        {"1002", true},   // "1"
        {"1003", true},   // empty
        {"1004", true},   // "00"
        {"1005", true},   // " 0"
        {"1006", true},   // other text
        {"1007", true},   // a short row lacks the cell
        {"1999", true},   // no such row
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(Item::createWithId(id)->isGet(), expected) << id;
    // The missing row still reads as set, but its lookup leaves exactly one line in the log.
    EXPECT_EQ(sandbox.logged("getByID:1999file :Item.csv"), 1);
}

TEST_F(CsvRowTest, AColumnTheTableLacksReadsAsSet) {
    // The replacement table goes in before the first handle is created, and its 0 stands under
    // "note", so it cannot be taken for the flag.
    sandbox.putDefault("Condition.csv", "id,note\n2001,0");
    EXPECT_TRUE(Condition::createWithId("2001")->isComplate());
}

TEST_F(CsvRowTest, UsingAnItemKeepsItPickedUp) {
    Item* item = Item::createWithId("1001");
    item->obtainItem();
    item->use();
    EXPECT_TRUE(item->isGet());
    EXPECT_TRUE(item->isUse());
    EXPECT_EQ(item->getItemId(), 1001);
}

TEST_F(CsvRowTest, HandlesOfOneRowShareTheTable) {
    Condition* first = Condition::createWithId("2001");
    Condition* second = Condition::createWithId("2001");
    first->complate();
    EXPECT_TRUE(second->isComplate());
    // The value is read back through the manager as well, which shows that the write reached the
    // table and not just the handles.
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Condition.csv")->getValue("2001", "isComplate"), "1");
    // Nothing reaches the disk until someone saves.
    EXPECT_EQ(sandbox.saved("Condition.csv"), "<missing>");
}

TEST_F(CsvRowTest, AHintReadsItsTextAndListsAndUnlocks) {
    Hint* hint = Hint::createWithId("3001");
    EXPECT_EQ(hint->getHintText(), "先开架子\n再拿娃娃");
    EXPECT_EQ(hint->getConditionIds(), (std::vector<std::string>{"1007", "2001"}));
    EXPECT_EQ(hint->getConditionKeys(), (std::vector<std::string>{"isGet", "isComplate"}));
    EXPECT_FALSE(hint->isOpen());
    hint->releaseHint();
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());
}

TEST_F(CsvRowTest, AWriteToAMissingRowChangesNothing) {
    // The expected assert is announced before the write that raises it.
    sandbox.expectAssert("not found ID =1999");
    Item::createWithId("1999")->obtainItem();
    EXPECT_EQ(sandbox.logged("Assert failed: not found ID =1999"), 1);
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getCount(), 7);
}

TEST_F(CsvRowTest, AHandleLivesUntilTheEndOfTheFrameUnlessRetained) {
    Item* kept = Item::createWithId("1001");
    // The retain gives the test its own share of the handle, so the drain below cannot free it;
    // the release at the end gives that share back.
    kept->retain();
    ember::WeakRef<Item> dropped(Item::createWithId("1002"));
    ember::WeakRef<Item> retained(kept);
    ASSERT_NE(dropped.get(), nullptr);
    ember::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(dropped.get(), nullptr);
    EXPECT_EQ(retained.get(), kept);
    kept->release();
}

}  // namespace
