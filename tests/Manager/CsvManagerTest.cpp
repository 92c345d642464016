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
    auto* manager = CsvManager::getInstance();
    EXPECT_TRUE(manager->setValue("Hint.csv", "3001", "isOpen", "1"));
    EXPECT_TRUE(manager->addValue("Hint.csv", {"3002", "再用电池", "1001", "isUse", "0"}));
    EXPECT_TRUE(manager->removeValue("Hint.csv", "3001"));
    EXPECT_TRUE(manager->setValue("Hint.csv", "9999", "isOpen", "1"));  // logged, still true
    EXPECT_TRUE(manager->save("Hint.csv"));
    EXPECT_EQ(sandbox.saved("Hint.csv"),
              "id,text,conditionId,conditionKey,isOpen\n3002,再用电池,1001,isUse,0");
}

struct DamagedCase {
    const char* name;
    const char* file;
    std::string bytes;
    bool serves;  // the saved copy is read; otherwise it is kept aside and the default read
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

std::vector<DamagedCase> damagedCases() {
    std::string crlf;
    for (const char c : ITEMS)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string padded = ITEMS;
    while (padded.size() < 10'000'000)
        padded += "\n9999," + std::string(90, 'x') + ",1";
    return {
        {"empty", "Item.csv", "", false},
        {"truncated mid-row", "Item.csv", ITEMS.substr(0, ITEMS.find("1050,") + 6), false},
        {"binary garbage", "Item.csv", garbage(4096), false},
        {"10 MB of garbage", "Item.csv", garbage(10'000'000), false},
        {"a row missing", "Condition.csv", replaceRow(CONDITIONS, "2020", ""), false},
        {"rows out of order", "Item.csv", table("id,isGet,isUse", 1002, 1108) + "\n1001,0,0", false},
        {"an id twice", "Condition.csv", replaceRow(CONDITIONS, "2002", "2001,1"), false},
        {"a column missing", "Item.csv", table("id,isGet", 1001, 1108), false},
        {"a hint column missing", "Hint.csv", "id,text,conditionId,conditionKey\n3001,x,1001,isGet", false},
        {"carriage returns", "Item.csv", crlf, true},
        {"10 MB with rows beyond the range", "Item.csv", padded, true},
        {"extra columns and rows", "Condition.csv", table("id,isComplate,note", 2001, 2040), true},
        {"no hints at all", "Hint.csv", "id,text,conditionId,conditionKey,isOpen", true},
        {"a short row inside the range", "Item.csv", replaceRow(ITEMS, "1050", "1050"), true},
    };
}

TEST(CsvManagerDamageTest, ADamagedSavedCopyNeverCrashesAndIsNeverDestroyed) {
    for (const auto& c : damagedCases()) {
        SCOPED_TRACE(c.name);
        TableSandbox fresh;
        fresh.putDefault("Item.csv", ITEMS);
        fresh.putDefault("Condition.csv", CONDITIONS);
        fresh.putDefault("Hint.csv", HINTS);
        fresh.putSaved(c.file, c.bytes);

        CsvData* loaded = CsvManager::getInstance()->getCsvData(c.file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->isSavedCopy(), c.serves);
        const bool keptAside = fresh.saved(std::string(c.file) + ".damaged") == c.bytes;
        const bool keptInPlace = fresh.saved(c.file) == c.bytes;
        EXPECT_TRUE(keptAside || keptInPlace);
        EXPECT_EQ(fresh.logged("cannot serve"), keptAside ? 1 : 0);
        if (!c.serves) {
            EXPECT_EQ(loaded->toText(), TableSandbox::read(fresh.resources + c.file));
        }

        // The next save writes the table in use and leaves the damaged copy where it was kept.
        CsvManager::getInstance()->saveAll();
        EXPECT_EQ(fresh.saved(c.file), loaded->toText());
        if (keptAside) {
            EXPECT_EQ(fresh.saved(std::string(c.file) + ".damaged"), c.bytes);
        }
    }
}

TEST_F(CsvManagerTest, AnEarlierDamagedCopyIsNotOverwritten) {
    sandbox.putSaved("Item.csv.damaged", "first damage");
    sandbox.putSaved("Item.csv", "second damage");
    load("Item.csv");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged"), "first damage");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged-2"), "second damage");
}

TEST_F(CsvManagerTest, AServingTableStillReadsItsMissingCellsAsSet) {
    // Rows beyond the indexed range may be short; such a row is not fixed up.
    sandbox.putSaved("Item.csv", ITEMS + "\n1109");
    CsvData* items = load("Item.csv");
    EXPECT_TRUE(items->isSavedCopy());
    EXPECT_EQ(items->getValue("1109", "isGet"), "");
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
