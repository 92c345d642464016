/*
 * Checks how CsvManager serves the game's tables from two places, the pack's defaults and the
 * player's saved copies, both played by files in a sandbox. A test plants its files first and then
 * asks for a table, because the load reads them and settles whether the saved copy serves or is
 * kept aside. It then compares the table's text, the log and, after saveAll(), the files left
 * behind. The bulk of the cases come from damagedCases() and servedCases(), and each case runs in
 * a sandbox of its own. The last tests put the shipped tables through the same load and hold them
 * to their format.
 */
#include "Manager/CsvManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Data/Hint.h"
#include "Manager/ProgressManager.h"
#include "TableSandbox.h"

namespace {

using sumiro::test::TableSandbox;

// A table of rows first..last with the given columns, every cell after the id "0".
std::string table(const std::string& header, int first, int last) {
    // The commas of the header give the number of cells after the id: "id,isGet,isUse" has two, so
    // a row reads "1001,0,0".
    const int cells = static_cast<int>(std::count(header.begin(), header.end(), ','));
    std::string text = header;
    for (int id = first; id <= last; ++id) {
        // The line break goes before each row, so the text ends without one. Tests that want a
        // final line break append it themselves.
        text += "\n" + std::to_string(id);
        for (int i = 0; i < cells; ++i)
            text += ",0";
    }
    return text;
}

// 108 items and 37 conditions. The row numbers and missing ids expected further down follow from
// these ranges.
const std::string ITEMS = table("id,isGet,isUse", 1001, 1108);
const std::string CONDITIONS = table("id,isComplate", 2001, 2037);
const std::string HINTS = "id,text,conditionId,conditionKey,isOpen\n3001,先拿电池,1001,isGet,0";

class CsvManagerTest : public ::testing::Test {
protected:
    // The defaults must be in place before the first load(), which reads them. A test may still
    // replace one in its own body.
    void SetUp() override {
        sandbox.putDefault("Item.csv", ITEMS);
        sandbox.putDefault("Condition.csv", CONDITIONS);
        sandbox.putDefault("Hint.csv", HINTS);
    }

    // Gives the manager's shared table, not a copy, so a value set through one call is seen by the
    // next call and by saveAll().
    CsvData* load(const std::string& name) { return CsvManager::getInstance()->getCsvData(name); }

    TableSandbox sandbox;
};

TEST_F(CsvManagerTest, AFileIsLoadedOnceAndShared) {
    CsvData* first = load("Item.csv");
    EXPECT_EQ(load("Item.csv"), first);
    // The log line is written when a default is read, so a count of 1 after two requests shows
    // that the second one read no file.
    EXPECT_EQ(sandbox.logged("Item.csv:デフォルトデータ"), 1);
}

TEST_F(CsvManagerTest, SaveAllWritesEveryLoadedTableAndOnlyThose) {
    load("Item.csv")->setValue("1001", "isGet", "1");
    load("Condition.csv")->setValue("2002", "isComplate", "1");
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(sandbox.saved("Item.csv"), load("Item.csv")->toText());
    EXPECT_EQ(sandbox.saved("Condition.csv"), load("Condition.csv")->toText());
    // Hint.csv was never asked for, so saveAll() has no table to write for it. "<missing>" is what
    // the sandbox answers for a file that is not there.
    EXPECT_EQ(sandbox.saved("Hint.csv"), "<missing>");
}

TEST_F(CsvManagerTest, TheOperationsByFileNameAnswerTrue) {
    // The setValue() on id 9999 below raises this message, so it has to be announced before that
    // call.
    sandbox.expectAssert("not found ID =9999");
    auto* manager = CsvManager::getInstance();
    EXPECT_TRUE(manager->setValue("Hint.csv", "3001", "isOpen", "1"));
    EXPECT_TRUE(manager->addValue("Hint.csv", {"3002", "再用电池", "1001", "isUse", "0"}));
    // The row added above stays as the only one. The saved text below also shows that setting a
    // value on the unknown id 9999 adds no row.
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

std::string garbage(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// The text with the whole line of that row replaced (by nothing: the line removed).
std::string replaceRow(const std::string& text, const std::string& id, const std::string& line) {
    // The leading line break and the trailing comma make the id match only as the first cell of a
    // row, never inside another cell or the header. The id must be present: with no match,
    // replace() below throws std::out_of_range.
    const auto start = text.find("\n" + id + ",");
    // The last row has no line break after it. The search then gives npos, and the replacement
    // runs to the end of the text.
    const auto end = text.find('\n', start + 1);
    std::string result = text;
    // The range takes in the break before the row and leaves the one after it, so an empty line
    // removes the row without a blank line in its place. A line that itself starts with a break,
    // such as "\n1050,0,0", puts an empty row before the row of that id.
    result.replace(start, end == std::string::npos ? std::string::npos : end - start,
                   line.empty() ? "" : "\n" + line);
    return result;
}

// The text with every occurrence of one piece replaced.
std::string replaceAll(const std::string& text, const std::string& piece, const std::string& by) {
    return Vantor::Common::replaceString(text, piece, by);
}

// A sandbox with the three tables' defaults of these tests.
struct GameTables : TableSandbox {
    // The constructor plants the defaults, so a loop that declares one of these in its body starts
    // every case with the same three files.
    GameTables() {
        putDefault("Item.csv", ITEMS);
        putDefault("Condition.csv", CONDITIONS);
        putDefault("Hint.csv", HINT_ROWS);
    }
};

// A FIFO where a saved copy belongs: opening it for reading would wait for a writer.
const std::string FIFO = "<a FIFO>";

// Puts the bytes where the saved copy of that file belongs, or creates a real FIFO there when the
// bytes are the marker. The marker is compared by value, so no case can use that text as the
// content of a file.
void plantSaved(const TableSandbox& sandbox, const std::string& file, const std::string& bytes) {
    if (bytes == FIFO) {
        // A failed ASSERT leaves only this function. The calling test goes on, with the failure
        // recorded.
        ASSERT_EQ(::mkfifo((sandbox.writable + file).c_str(), 0644), 0);
        return;
    }
    sandbox.putSaved(file, bytes);
}

struct DamagedCase {
    const char* name;
    const char* file;
    std::string bytes;
    const char* why;  // what the log gives as the reason
};

// Builds the cases at run time, since many are cut from the valid tables. Rows are counted from 1
// after the header, so id 1050 is row 50 and id 1108 is row 108. A reason may be just a part of
// the log line.
std::vector<DamagedCase> damagedCases() {
    std::string padded = ITEMS;
    // Each added row is 98 bytes, so the text passes 10 MB after about 102,000 rows. These rows
    // also repeat an id and hold a flag that is neither 0 nor 1, yet the expected reason is the
    // size: the bound comes before any look at the rows.
    while (padded.size() < 10'000'000)
        padded += "\n9999," + std::string(90, 'x') + ",1";
    // In the items only isGet has a comma on both sides, so replacing ",0," turns "1001,0,0" into
    // "1001,yes,0" and leaves isUse alone. The cut at "1050," plus 6 characters keeps "1050,0", a
    // row with its isGet but no isUse. The 65536 NUL bytes reach the bound by themselves, so with
    // the conditions before them the file is over it.
    return {
        {"empty items", "Item.csv", "", "it is empty"},
        {"empty conditions", "Condition.csv", "", "it is empty"},
        {"empty hints", "Hint.csv", "", "it is empty"},
        {"a FIFO at the items", "Item.csv", FIFO, "it cannot be read: it is not a regular file"},
        {"a FIFO at the conditions", "Condition.csv", FIFO, "it cannot be read: it is not a regular file"},
        {"a FIFO at the hints", "Hint.csv", FIFO, "it cannot be read: it is not a regular file"},
        {"a flag that is yes", "Item.csv", replaceAll(ITEMS, ",0,", ",yes,"), "isGet is \"yes\", not 0 or 1"},
        {"a condition that is yes", "Condition.csv", replaceRow(CONDITIONS, "2010", "2010,yes"),
         "isComplate is \"yes\""},
        {"a hint that is true", "Hint.csv", replaceRow(HINT_ROWS, "3004", "3004,x,1001,isGet,true"),
         "isOpen is \"true\""},
        {"an item row cut short", "Item.csv", replaceRow(ITEMS, "1108", "1108,1"),
         "row 108 (id 1108) has no isUse cell"},
        {"a condition row cut short", "Condition.csv", replaceRow(CONDITIONS, "2037", "2037"),
         "has no isComplate cell"},
        {"a hint row cut short", "Hint.csv", replaceRow(HINT_ROWS, "3003", "3003,x"), "has no isOpen cell"},
        {"truncated mid-row", "Item.csv", ITEMS.substr(0, ITEMS.find("1050,") + 6),
         "row 50 (id 1050) has no isUse cell"},
        {"an id that is no number", "Item.csv", replaceRow(ITEMS, "1050", "x1050,0,0"),
         "row 50 (id x1050): the id is not a number"},
        {"an empty line amid the rows", "Item.csv", replaceRow(ITEMS, "1050", "\n1050,0,0"),
         "row 50 (id ): the id is not a number"},
        {"an id twice", "Condition.csv", replaceRow(CONDITIONS, "2002", "2001,1"),
         "row 2 (id 2001): the id stands twice"},
        {"a column missing", "Item.csv", table("id,isGet", 1001, 1108), "no column isUse"},
        {"a hint column missing", "Hint.csv", "id,text,conditionId,conditionKey\n3001,x,1001,isGet",
         "no column isOpen"},
        {"binary garbage", "Item.csv", garbage(4096), "no column"},
        {"NUL bytes past the bound", "Condition.csv", CONDITIONS + std::string(65536, '\0'),
         "it cannot be read: it holds more than 65536 bytes"},
        {"10 MB of rows after the last", "Item.csv", padded, "it holds more than 65536 bytes"},
        {"10 MB of garbage", "Item.csv", garbage(10'000'000), "it holds more than 65536 bytes"},
    };
}

// Each kind of damage to each table: the copy is kept aside with one log line saying why, the default
// is read, and the next save leaves the kept copy alone.
TEST(CsvManagerDamageTest, ACopyWhoseProgressCannotBeReadIsKeptAside) {
    for (const auto& c : damagedCases()) {
        SCOPED_TRACE(c.name);
        GameTables fresh;
        // The copy has to be there before the table is asked for, because the load is what finds
        // the damage and moves the file.
        plantSaved(fresh, c.file, c.bytes);
        const std::string aside = std::string(c.file) + ".damaged";

        CsvData* loaded = CsvManager::getInstance()->getCsvData(c.file);
        // Stops the whole test, not just this case, since the lines below use the pointer.
        ASSERT_NE(loaded, nullptr);
        EXPECT_FALSE(loaded->isSavedCopy());
        EXPECT_EQ(fresh.logged("cannot serve"), 1);
        EXPECT_EQ(fresh.logged(c.why), 1);
        EXPECT_EQ(loaded->toText(), TableSandbox::read(fresh.resources + c.file));

        // The table now holds the default, and the save writes it under the usual name, which the
        // move left free. Had the damaged file stayed there, this save would have destroyed it.
        CsvManager::getInstance()->saveAll();
        EXPECT_EQ(fresh.saved(c.file), loaded->toText());
        // Reading a FIFO would wait for a writer, so only its type is checked. For a regular file
        // the kept bytes must equal the planted ones exactly.
        if (c.bytes == FIFO) {
            EXPECT_TRUE(std::filesystem::is_fifo(fresh.writable + aside));
        } else {
            EXPECT_EQ(fresh.saved(aside), c.bytes);
        }
    }
}

// One saved copy that can serve. The text in reads is expected twice: from the table after the
// load and from the file after the next save.
struct ServedCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::string reads;                // the table as it serves
    std::vector<std::string> logged;  // what it logs of ids only one side holds
};

// Builds copies that differ from the default but whose flags can still be read. Most start from a
// table with one flag set, so a load that quietly fell back to the default would show in the text.
std::vector<ServedCase> servedCases() {
    std::string crlf;
    // Puts a carriage return before each line break. The case expects the plain text back, so the
    // returns must not end up in the last cell of a row.
    for (const char c : ITEMS)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // These two neighbouring rows carry their leading line breaks, so that the case with swapped
    // hints can exchange them as one piece of text.
    const std::string first = "\n3001,提示3001,1001,isGet,0";
    const std::string second = "\n3002,提示3002,1001,isGet,1";
    // replaceRow() adds its own line break, so the one at the front of the row is dropped here.
    const std::string opened = replaceRow(HINT_ROWS, "3002", second.substr(1));
    const std::string got = replaceRow(ITEMS, "1003", "1003,1,1");
    const std::string done = replaceRow(CONDITIONS, "2005", "2005,1");
    // An id that only the default has starts with the default's flags, and one that only the copy
    // has is lost even with flags set, as with 1109. A renamed id counts as both: 3005 is logged
    // as lacking and 3105 as dropped.
    return {
        {"progress", "Item.csv", got, got, {}},
        {"carriage returns", "Item.csv", crlf, ITEMS, {}},
        {"extra columns", "Condition.csv", table("id,isComplate,note", 2001, 2037), CONDITIONS, {}},
        {"items with a final line break", "Item.csv", got + "\n", got, {}},
        {"conditions with a final line break", "Condition.csv", done + "\n", done, {}},
        {"hints with a final line break", "Hint.csv", opened + "\n", opened, {}},
        {"swapped hints", "Hint.csv", replaceAll(opened, first + second, second + first), opened, {}},
        {"rows out of order",
         "Item.csv",
         table("id,isGet,isUse", 1002, 1108) + "\n1001,1,0",
         replaceRow(ITEMS, "1001", "1001,1,0"),
         {}},
        {"changed text and routing cells",
         "Hint.csv",
         replaceRow(opened, "3001", "3001,%s%n\xff\xfe" + std::string(100, 'x') + ",9999|2001,isUse|x,0"),
         opened,
         {}},
        {"a pack that added a condition",
         "Condition.csv",
         replaceRow(done, "2037", ""),
         done,
         {"lacks ids of the default (2037); they start as the default has them"}},
        {"a pack that added hints",
         "Hint.csv",
         opened.substr(0, opened.find("\n3004")),
         opened,
         {"lacks ids of the default (3004, 3005, 3006)"}},
        {"no hints at all",
         "Hint.csv",
         "id,text,conditionId,conditionKey,isOpen",
         HINT_ROWS,
         {"lacks ids of the default (3001, 3002, 3003, 3004, 3005, 3006)"}},
        {"an item the default lacks",
         "Item.csv",
         got + "\n1109,1,1",
         got,
         {"holds ids that the default lacks (1109); they are dropped"}},
        {"a condition the default lacks",
         "Condition.csv",
         done + "\n2038,1",
         done,
         {"(2038); they are dropped"}},
        {"a renamed hint",
         "Hint.csv",
         replaceAll(opened, "\n3005,", "\n3105,"),
         opened,
         {"lacks ids of the default (3005)", "holds ids that the default lacks (3105)"}},
        {"an id gap",
         "Item.csv",
         replaceRow(got, "1050", "") + "\n1109,0,0",
         got,
         {"lacks ids of the default (1050)", "holds ids that the default lacks (1109)"}},
    };
}

// A copy whose progress can be read serves its flags by id; every other cell, the rows and their
// order come from the default, and the ids only one side holds are logged once each.
TEST(CsvManagerDamageTest, ACopyServesItsFlagsOnThePacksRows) {
    for (const auto& c : servedCases()) {
        SCOPED_TRACE(c.name);
        GameTables fresh;
        fresh.putSaved(c.file, c.bytes);

        CsvData* loaded = CsvManager::getInstance()->getCsvData(c.file);
        ASSERT_NE(loaded, nullptr);
        // Even with rows added or dropped, the table still counts as the saved copy, since its
        // flags came from there.
        EXPECT_TRUE(loaded->isSavedCopy());
        EXPECT_EQ(loaded->toText(), c.reads);
        EXPECT_EQ(fresh.logged("cannot serve"), 0);
        // Counts all lines of the manager, so a message beyond the listed ones fails the case too.
        EXPECT_EQ(fresh.logged("CsvManager:"), static_cast<int>(c.logged.size()));
        for (const auto& line : c.logged)
            EXPECT_EQ(fresh.logged(line), 1) << line;

        CsvManager::getInstance()->saveAll();
        EXPECT_EQ(fresh.saved(c.file), c.reads);
        // The copy was rewritten in place with the default's rows. No ".damaged" file may appear
        // beside it.
        EXPECT_EQ(fresh.savedNames(), std::vector<std::string>{c.file});
    }
}

// Tampered routing cells and text in the saved hints: the current hint stays where the pack puts it
// and shows the pack's text.
TEST(CsvManagerDamageTest, TamperedHintCellsNeitherMoveNorChangeTheCurrentHint) {
    GameTables fresh;
    // The saved row changes the text, with a byte that is not valid UTF-8, and points to 9999, an
    // id that neither the items nor the conditions have. Its flag is still a plain 0, so the copy
    // serves.
    fresh.putSaved("Hint.csv", replaceRow(HINT_ROWS, "3001", "3001,%s%n\xff,9999,isGet,0"));
    // Asked through ProgressManager, as this is where a changed condition cell would pick another
    // hint.
    Hint* current = ProgressManager::getInstance()->getHint();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getId(), "3001");
    EXPECT_EQ(current->getHintText(), "提示3001");
}

// A pack row with fewer cells than columns (an editor dropped a trailing empty cell) is saved as it
// was read, and that copy serves at every launch after.
TEST(CsvManagerDamageTest, AShortDefaultRowKeepsItsProgressOverRelaunches) {
    TableSandbox fresh;
    // Row 1050 lacks its note cell. Both flags are there, so the row is readable, unlike the
    // damaged item row that lacks isUse.
    const std::string items = replaceRow(table("id,isGet,isUse,note", 1001, 1108), "1050", "1050,0,0");
    fresh.putDefault("Item.csv", items);
    CsvManager::getInstance()->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    CsvManager::getInstance()->saveAll();
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        // Drops the tables held in memory, so the next request reads the saved file as a new
        // launch would.
        CsvManager::destroyInstance();
        CsvData* loaded = CsvManager::getInstance()->getCsvData("Item.csv");
        EXPECT_TRUE(loaded->isSavedCopy());
        EXPECT_EQ(loaded->getValue("1001", "isGet"), "1");
        // Writes 1, 0, 1 over the three launches, so each save changes the short row itself and
        // the next load has to take it again.
        loaded->setValue("1050", "isUse", launch % 2 ? "0" : "1");
        CsvManager::getInstance()->saveAll();
        // A copy that was refused would have left a second file here.
        EXPECT_EQ(fresh.savedNames(), std::vector<std::string>{"Item.csv"});
    }
}

// The check against a default that cannot be read: the ids go unchecked, the rest still holds.
TEST(CsvManagerDamageTest, WithoutADefaultOnlyTheFormatIsChecked) {
    TableSandbox fresh;
    CsvData* saved = CsvData::createWithText("Condition.csv", CONDITIONS + "\n2038,0");
    CsvData* damaged = CsvData::createWithText("Condition.csv", replaceRow(CONDITIONS, "2005", "2005,2"));
    // The table made from no text stands for the default that cannot be read: it has no ids to
    // compare with.
    CsvData* none = CsvData::createWithText("Condition.csv", "");
    EXPECT_EQ(CsvManager::whyCannotServe(*saved, *none), "");
    // A flag of 2 is refused here too, because checking the cells needs only the copy itself.
    EXPECT_NE(CsvManager::whyCannotServe(*damaged, *none), "");
    // The test made these tables itself instead of getting them from the manager, so it has to
    // release them.
    for (CsvData* table : {saved, damaged, none})
        table->release();
}

// The kept name is taken already, so the new damage goes to the next name, with "-2" at its end.
// The load alone does this, without a save.
TEST_F(CsvManagerTest, AnEarlierDamagedCopyIsNotOverwritten) {
    sandbox.putSaved("Item.csv.damaged", "first damage");
    sandbox.putSaved("Item.csv", "second damage");
    load("Item.csv");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged"), "first damage");
    EXPECT_EQ(sandbox.saved("Item.csv.damaged-2"), "second damage");
}

// A final line break gives an extra row of one empty cell: it is no id, and the default decides
// whether the table has one.
TEST_F(CsvManagerTest, AFinalLineBreakIsNoIdAndFollowsTheDefault) {
    // Only the default ends in a line break here. The saved copy has the same 108 rows without the
    // extra one.
    sandbox.putDefault("Item.csv", ITEMS + "\n");
    sandbox.putSaved("Item.csv", ITEMS);
    CsvData* items = load("Item.csv");
    EXPECT_TRUE(items->isSavedCopy());
    // 108 items and the row with one empty cell: getCount() counts that row, while getIds() leaves
    // it out.
    EXPECT_EQ(items->getCount(), 109);
    const auto ids = items->getIds();
    ASSERT_EQ(ids.size(), 108u);
    EXPECT_EQ(ids.back(), "1108");
    items->setValue("1001", "isGet", "1");
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(sandbox.saved("Item.csv").back(), '\n');
    // The row without an id must not be reported as an id that the copy lacks.
    EXPECT_EQ(sandbox.logged("CsvManager:"), 0);
}

// What a shipped table must look like. The ids run from firstId without a gap, so Hint.csv with 41
// rows ends at 3041.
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
        // Replaces the small table that SetUp() planted, so that the manager loads the shipped
        // bytes.
        sandbox.putDefault(t.file, bytes);
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        // back() on an empty string is undefined, so the test stops here when the file is empty.
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.back(), '\n');
        const auto lines = Vantor::Common::splitString(bytes, "\n");
        // The header sets the width. A comma typed into a hint's text would give its line one cell
        // more and fail below, with the line printed.
        const auto width = CsvData::subCsvLine(lines.front()).size();
        for (const auto& line : lines)
            EXPECT_EQ(CsvData::subCsvLine(line).size(), width) << line;

        CsvData* data = load(t.file);
        // Reading the table and writing it out must give the same bytes, so a save without
        // progress changes nothing in the format.
        EXPECT_EQ(data->toText(), bytes);
        // The loop below indexes ids up to rowCount, so a wrong count has to stop the test first.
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
        // Markers and keys are paired by position: a hint with two markers needs two keys. A
        // mismatch does not stop the test, so the loop below is bounded by both sizes.
        EXPECT_EQ(keys.size(), markers.size()) << id;
        EXPECT_EQ(hints->getValue(id, "text").find('|'), std::string::npos) << id;
        for (std::size_t i = 0; i < markers.size() && i < keys.size(); ++i) {
            // Reading the marker as a number and printing it back catches any other spelling:
            // "01001" would come back without its zero.
            const int marker = Vantor::Common::stoi(markers[i]);
            EXPECT_EQ(Vantor::Common::to_string(marker), markers[i]) << id;
            EXPECT_GT(marker, 1000) << id;
            // Markers below 2000 lie in the range of the item ids, so their key has to be one of
            // the two flag columns of the items.
            if (marker < 2000) {
                EXPECT_TRUE(keys[i] == "isGet" || keys[i] == "isUse") << id << " " << keys[i];
            }
        }
    }
}

}  // namespace
