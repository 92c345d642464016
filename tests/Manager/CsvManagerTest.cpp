#include "Manager/CsvManager.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "TableSandbox.h"

namespace {

using sumiro::test::TableSandbox;

// A table of rows first..last with the given columns, every cell after the id "0".
std::string table(const std::string& header, int first, int last) {
    const int cells = static_cast<int>(std::count(header.begin(), header.end(), ','));
    std::string text = header;
    for (int id = first; id <= last; ++id) {
        text += "\n" + std::to_string(id);
        for (int i = 0; i < cells; ++i)
            text += ",0";
    }
    return text;
}

const std::string ITEMS = table("id,isGet,isUse", 1001, 1108);
const std::string CONDITIONS = table("id,isComplate", 2001, 2037);
const std::string HINTS = "id,text,conditionId,conditionKey,isOpen\n3001,先拿电池,1001,isGet,0";

class CsvManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.putDefault("Item.csv", ITEMS);
        sandbox.putDefault("Condition.csv", CONDITIONS);
        sandbox.putDefault("Hint.csv", HINTS);
    }

    CsvData* load(const std::string& name) { return CsvManager::getInstance()->getCsvData(name); }

    TableSandbox sandbox;
};

TEST_F(CsvManagerTest, AFileIsLoadedOnceAndShared) {
    CsvData* first = load("Item.csv");
    EXPECT_EQ(load("Item.csv"), first);
    EXPECT_EQ(sandbox.logged("Item.csv:デフォルトデータ"), 1);
}

TEST_F(CsvManagerTest, SaveAllWritesEveryLoadedTableAndOnlyThose) {
    load("Item.csv")->setValue("1001", "isGet", "1");
    load("Condition.csv")->setValue("2002", "isComplate", "1");
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(sandbox.saved("Item.csv"), load("Item.csv")->toText());
    EXPECT_EQ(sandbox.saved("Condition.csv"), load("Condition.csv")->toText());
    EXPECT_EQ(sandbox.saved("Hint.csv"), "<missing>");
}

TEST_F(CsvManagerTest, TheOperationsByFileNameAnswerTrue) {
    sandbox.expectAssert("not found ID =9999");
    auto* manager = CsvManager::getInstance();
    EXPECT_TRUE(manager->setValue("Hint.csv", "3001", "isOpen", "1"));
    EXPECT_TRUE(manager->addValue("Hint.csv", {"3002", "再用电池", "1001", "isUse", "0"}));
    EXPECT_TRUE(manager->removeValue("Hint.csv", "3001"));
    EXPECT_TRUE(manager->setValue("Hint.csv", "9999", "isOpen", "1"));  // logged, still true
    EXPECT_TRUE(manager->save("Hint.csv"));
    EXPECT_EQ(sandbox.saved("Hint.csv"),
              "id,text,conditionId,conditionKey,isOpen\n3002,再用电池,1001,isUse,0");
}

// Hints 3001 to 3006, each locked.
std::string hintTable() {
    std::string text = "id,text,conditionId,conditionKey,isOpen";
    for (int id = 3001; id <= 3006; ++id)
        text += "\n" + std::to_string(id) + ",提示" + std::to_string(id) + ",1001,isGet,0";
    return text;
}
const std::string HINT_ROWS = hintTable();

struct DamagedCase {
    const char* name;
    const char* file;
    std::string bytes;
    const char* why;  // what the log gives as the reason; nullptr when the saved copy serves
};

std::string garbage(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// The text with the whole line of that row replaced (by nothing: the line removed).
std::string replaceRow(const std::string& text, const std::string& id, const std::string& line) {
    const auto start = text.find("\n" + id + ",");
    const auto end = text.find('\n', start + 1);
    std::string result = text;
    result.replace(start, end == std::string::npos ? std::string::npos : end - start,
                   line.empty() ? "" : "\n" + line);
    return result;
}

// The text with every occurrence of one piece replaced.
std::string replaceAll(const std::string& text, const std::string& piece, const std::string& by) {
    return Vantor::Common::replaceString(text, piece, by);
}

std::vector<DamagedCase> damagedCases() {
    std::string crlf;
    for (const char c : ITEMS)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string padded = ITEMS;
    while (padded.size() < 10'000'000)
        padded += "\n9999," + std::string(90, 'x') + ",1";
    const std::string first = "\n3001,提示3001,1001,isGet,0";
    const std::string second = "\n3002,提示3002,1001,isGet,0";
    const std::string swapped = replaceAll(HINT_ROWS, first + second, second + first);
    return {
        {"empty items", "Item.csv", "", "it is empty"},
        {"empty conditions", "Condition.csv", "", "it is empty"},
        {"empty hints", "Hint.csv", "", "it is empty"},
        {"a flag that is yes", "Item.csv", replaceAll(ITEMS, ",0,", ",yes,"), "isGet is \"yes\", not 0 or 1"},
        {"a condition that is yes", "Condition.csv", replaceRow(CONDITIONS, "2010", "2010,yes"),
         "isComplate is \"yes\""},
        {"a hint that is true", "Hint.csv", replaceRow(HINT_ROWS, "3004", "3004,x,1001,isGet,true"),
         "isOpen is \"true\""},
        {"an item row cut short", "Item.csv", replaceRow(ITEMS, "1108", "1108,1"),
         "has 2 cells for 3 columns"},
        {"a condition row cut short", "Condition.csv", replaceRow(CONDITIONS, "2037", "2037"),
         "has 1 cells for 2 columns"},
        {"a hint row cut short", "Hint.csv", replaceRow(HINT_ROWS, "3003", "3003,x"), "has 2 cells for 5"},
        {"an item after the last", "Item.csv", ITEMS + "\n1109,1,1", "follows the last id 1108"},
        {"a condition after the last", "Condition.csv", CONDITIONS + "\n2038,1", "follows the last id 2037"},
        {"a hint after the last", "Hint.csv", HINT_ROWS + "\n3007,x,1001,isGet,0",
         "follows the last id 3006"},
        {"10 MB of rows after the last", "Item.csv", padded, "follows the last id 1108"},
        {"an item id gap", "Item.csv", replaceRow(ITEMS, "1050", "") + "\n1109,0,0",
         "stands where the default has id 1050"},
        {"a condition missing", "Condition.csv", replaceRow(CONDITIONS, "2020", ""),
         "stands where the default has id 2020"},
        {"half the hints", "Hint.csv", HINT_ROWS.substr(0, HINT_ROWS.find("\n3004")),
         "ends after 3 rows where the default has 6"},
        {"no hints at all", "Hint.csv", "id,text,conditionId,conditionKey,isOpen", "ends after 0 rows"},
        {"swapped hints", "Hint.csv", swapped, "stands where the default has id 3001"},
        {"a renamed hint", "Hint.csv", replaceAll(HINT_ROWS, "\n3005,", "\n3105,"),
         "stands where the default has id 3005"},
        {"truncated mid-row", "Item.csv", ITEMS.substr(0, ITEMS.find("1050,") + 6),
         "row 50 (id 1050) has 2 cells"},
        {"binary garbage", "Item.csv", garbage(4096), "no column"},
        {"10 MB of garbage", "Item.csv", garbage(10'000'000), "no column"},
        {"rows out of order", "Item.csv", table("id,isGet,isUse", 1002, 1108) + "\n1001,0,0",
         "stands where the default has id 1001"},
        {"an id twice", "Condition.csv", replaceRow(CONDITIONS, "2002", "2001,1"),
         "stands where the default has id 2002"},
        {"a column missing", "Item.csv", table("id,isGet", 1001, 1108), "no column isUse"},
        {"a hint column missing", "Hint.csv", "id,text,conditionId,conditionKey\n3001,x,1001,isGet",
         "no column isOpen"},
        {"progress", "Item.csv", replaceRow(ITEMS, "1003", "1003,1,1"), nullptr},
        {"carriage returns", "Item.csv", crlf, nullptr},
        {"extra columns", "Condition.csv", table("id,isComplate,note", 2001, 2037), nullptr},
        {"items with a final line break", "Item.csv", ITEMS + "\n", nullptr},
        {"conditions with a final line break", "Condition.csv", CONDITIONS + "\n", nullptr},
        {"hints with a final line break", "Hint.csv", HINT_ROWS + "\n", nullptr},
    };
}

// Each kind of damage to each table: the copy is kept aside with one log line saying why, the default
// is read, and the next save leaves the kept copy alone. A copy the game could have written serves
// and loses nothing.
TEST(CsvManagerDamageTest, OnlyACopyTheGameCouldHaveWrittenServes) {
    for (const auto& c : damagedCases()) {
        SCOPED_TRACE(c.name);
        TableSandbox fresh;
        fresh.putDefault("Item.csv", ITEMS);
        fresh.putDefault("Condition.csv", CONDITIONS);
        fresh.putDefault("Hint.csv", HINT_ROWS);
        fresh.putSaved(c.file, c.bytes);
        const std::string aside = std::string(c.file) + ".damaged";

        CsvData* loaded = CsvManager::getInstance()->getCsvData(c.file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->isSavedCopy(), c.why == nullptr);
        if (c.why) {
            EXPECT_EQ(fresh.saved(aside), c.bytes);
            EXPECT_EQ(fresh.logged("cannot serve"), 1);
            EXPECT_EQ(fresh.logged(c.why), 1);
            EXPECT_EQ(loaded->toText(), TableSandbox::read(fresh.resources + c.file));
        } else {
            EXPECT_EQ(fresh.logged("cannot serve"), 0);
            EXPECT_EQ(loaded->toText(), replaceAll(c.bytes, "\r", ""));
        }

        CsvManager::getInstance()->saveAll();
        EXPECT_EQ(fresh.saved(c.file), loaded->toText());
        if (c.why) {
            EXPECT_EQ(fresh.saved(aside), c.bytes);
        }
    }
}

// The check against a default that cannot be read: the ids go unchecked, the rest still holds.
TEST(CsvManagerDamageTest, WithoutADefaultOnlyTheFormatIsChecked) {
    TableSandbox fresh;
    CsvData* saved = CsvData::createWithText("Condition.csv", CONDITIONS + "\n2038,0");
    CsvData* damaged = CsvData::createWithText("Condition.csv", replaceRow(CONDITIONS, "2005", "2005,2"));
    CsvData* none = CsvData::createWithText("Condition.csv", "");
    EXPECT_EQ(CsvManager::whyCannotServe(*saved, *none), "");
    EXPECT_NE(CsvManager::whyCannotServe(*damaged, *none), "");
    for (CsvData* table : {saved, damaged, none})
        table->release();
}

TEST_F(CsvManagerTest, AnEarlierDamagedCopyIsNotOverwritten) {
    sandbox.putSaved("Item.csv.damaged", "first damage");
    sandbox.putSaved("Item.csv", "second damage");
    load("Item.csv");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged"), "first damage");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged-2"), "second damage");
}

// The format gives a final line break an extra row of one empty cell: it is no id, and a save keeps it.
TEST_F(CsvManagerTest, AFinalLineBreakIsNoIdAndStays) {
    sandbox.putSaved("Item.csv", ITEMS + "\n");
    CsvData* items = load("Item.csv");
    EXPECT_TRUE(items->isSavedCopy());
    EXPECT_EQ(items->getCount(), 109);
    const auto ids = items->getIds();
    ASSERT_EQ(ids.size(), 108u);
    EXPECT_EQ(ids.back(), "1108");
    items->setValue("1001", "isGet", "1");
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(sandbox.saved("Item.csv").back(), '\n');
    EXPECT_TRUE(load("Item.csv")->isSavedCopy());
}

struct PackTable {
    const char* file;
    std::vector<std::string> flags;  // the flag columns, every one "0" in a new game
    int firstId;
    int rowCount;
};

// The shipped default tables: one line per row with exactly the header's cells (a comma in a text or a
// final line break would shift cells or add a row), ids in order without gaps, every flag "0".
TEST_F(CsvManagerTest, TheShippedDefaultTablesKeepTheFormat) {
    const PackTable tables[] = {
        {"Item.csv", {"isGet", "isUse"}, 1001, 108},
        {"Condition.csv", {"isComplate"}, 2001, 37},
        {"Hint.csv", {"isOpen"}, 3001, 41},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file);
        const std::string bytes = TableSandbox::read(std::string(SUMIRO_RES_DIR) + "/CsvData/" + t.file);
        sandbox.putDefault(t.file, bytes);
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.back(), '\n');
        const auto lines = Vantor::Common::splitString(bytes, "\n");
        const auto width = CsvData::subCsvLine(lines.front()).size();
        for (const auto& line : lines)
            EXPECT_EQ(CsvData::subCsvLine(line).size(), width) << line;

        CsvData* data = load(t.file);
        EXPECT_EQ(data->toText(), bytes);
        ASSERT_EQ(data->getCount(), t.rowCount);
        const auto ids = data->getValues("id");
        for (int i = 0; i < t.rowCount; ++i) {
            EXPECT_EQ(ids[i], Vantor::Common::to_string(t.firstId + i));
            for (const auto& flag : t.flags)
                EXPECT_EQ(data->getValue(ids[i], flag), "0") << ids[i] << " " << flag;
        }
    }
}

// Every hint names at least one marker, each with a key, and its text holds no list separator.
TEST_F(CsvManagerTest, TheShippedHintsNameTheirMarkersWithKeys) {
    sandbox.putDefault("Hint.csv", TableSandbox::read(std::string(SUMIRO_RES_DIR) + "/CsvData/Hint.csv"));
    CsvData* hints = load("Hint.csv");
    for (const auto& id : hints->getValues("id")) {
        const auto markers = CsvData::getNestData(hints->getValue(id, "conditionId"));
        const auto keys = CsvData::getNestData(hints->getValue(id, "conditionKey"));
        EXPECT_EQ(keys.size(), markers.size()) << id;
        EXPECT_EQ(hints->getValue(id, "text").find('|'), std::string::npos) << id;
        for (std::size_t i = 0; i < markers.size() && i < keys.size(); ++i) {
            const int marker = Vantor::Common::stoi(markers[i]);
            EXPECT_EQ(Vantor::Common::to_string(marker), markers[i]) << id;
            EXPECT_GT(marker, 1000) << id;
            if (marker < 2000) {
                EXPECT_TRUE(keys[i] == "isGet" || keys[i] == "isUse") << id << " " << keys[i];
            }
        }
    }
}

}  // namespace
