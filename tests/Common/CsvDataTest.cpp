/*
 * Checks CsvData from text to table and back, then against real files in the folders of a
 * TableSandbox. The reader tests build tables from strings with createWithText and need no folder.
 * The fixture tests change cells and rows and compare the whole toText() result, so a change to a
 * neighbouring row shows as well. The loading and saving tests plant default and saved copies,
 * call create or save, and judge by the bytes on disk, the names in the writable folder and the
 * captured log. Tests that need lost privileges, a file size limit or a sudden kill do that part
 * in a child process.
 */
#include "Common/CsvData.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Manager/DataManager.h"
#include "TableSandbox.h"
#include "ember/FileStats.h"
#include "ember/Settings.h"

namespace {

using sumiro::test::dropPrivileges;
using sumiro::test::limitFileSize;
using sumiro::test::runInChild;
using sumiro::test::TableSandbox;

// Owns a table made by one of the create functions, which hand over their reference.
struct Table {
    // Takes over the reference it is given without adding one, so a table must be wrapped once
    // only.
    explicit Table(CsvData* made) : data(made) {}
    ~Table() {
        // The null check lets a test stop at ASSERT_NE(table.data, nullptr) without a call through
        // null on the way out.
        if (data) data->release();
    }
    // A copy would release the same single reference a second time.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    CsvData* operator->() const { return data; }
    CsvData* data;
};

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> keys;
    // Rows below the header: "id,a" alone counts 0, and "id,a\n1,x\n" counts 2 because the text
    // after the last line break is a row too.
    int rowCount;
    std::vector<std::pair<std::string, std::string>> cells;  // "id/column" -> text
};

// The texts are C++ literals, so \\n is a backslash and the letter n inside a cell, while \n ends
// a row. Carriage returns go before the backslash pairs are looked at: a, backslash, two returns,
// n, b becomes a, backslash, n, b and reads as a line break between a and b.
TEST(CsvDataReaderTest, ReadsEveryFormatRule) {
    const ReadCase cases[] = {
        {"plain", "id,a\n1,x\n2,y", {"id", "a"}, 2, {{"1/a", "x"}, {"2/a", "y"}}},
        {"carriage returns dropped anywhere",
         "id,a\r\n1,x\r\n2,y\rz",
         {"id", "a"},
         2,
         {{"1/a", "x"}, {"2/a", "yz"}}},
        {"backslash-n is a line break", "id,a\n1,two\\nlines", {"id", "a"}, 1, {{"1/a", "two\nlines"}}},
        {"carriage returns between backslash and n drop first",
         "id,a\n1,a\\\r\rnb",
         {"id", "a"},
         1,
         {{"1/a", "a\nb"}}},
        {"a doubled backslash keeps one before the line break",
         "id,a\n1,a\\\\nb\\",
         {"id", "a"},
         1,
         {{"1/a", "a\\\nb\\"}}},
        {"a backslash at a line's end stays",
         "id,a\n1,x\\\nn,y",
         {"id", "a"},
         2,
         {{"1/a", "x\\"}, {"n/a", "y"}}},
        {"two commas enclose an empty cell",
         "id,a,b\n1,,x",
         {"id", "a", "b"},
         1,
         {{"1/a", ""}, {"1/b", "x"}}},
        {"a final comma ends with an empty cell", "id,a,b\n1,x,", {"id", "a", "b"}, 1, {{"1/b", ""}}},
        {"a final line break adds a one-cell row", "id,a\n1,x\n", {"id", "a"}, 2, {{"/id", ""}, {"/a", ""}}},
        {"no quoting", "id,a\n1,\"x,y\"", {"id", "a"}, 1, {{"1/a", "\"x"}}},
        {"duplicate ids read the first row", "id,a\n1,first\n1,second", {"id", "a"}, 2, {{"1/a", "first"}}},
        {"a short row reads empty cells", "id,a,b\n1", {"id", "a", "b"}, 1, {{"1/a", ""}, {"1/b", ""}}},
        {"a long row keeps its extra cells", "id,a\n1,x,y", {"id", "a"}, 1, {{"1/a", "x"}}},
        {"empty text gives one empty column", "", {""}, 0, {}},
        {"header only", "id,a", {"id", "a"}, 0, {}},
    };
    for (const auto& c : cases) {
        Table table(CsvData::createWithText("Test.csv", c.text));
        // Stops the test here, since the checks below go through the pointer.
        ASSERT_NE(table.data, nullptr) << c.name;
        EXPECT_EQ(table->getKeys(), c.keys) << c.name;
        EXPECT_EQ(table->getCount(), c.rowCount) << c.name;
        for (const auto& [where, expected] : c.cells) {
            // Splits at the first slash, so an id may be empty: "/id" gives the id "" and the
            // column "id", which finds the one-cell row made by a final line break.
            const auto slash = where.find('/');
            EXPECT_EQ(table->getValue(where.substr(0, slash), where.substr(slash + 1)), expected)
                << c.name << " " << where;
        }
    }
}

// A text and what toText() gives for it. The two differ only where carriage returns were read, as
// these are dropped and not put back.
struct WriteCase {
    const char* name;
    std::string read;
    std::string written;
};

// Guards the empty cells and the final line break, which a writer could easily lose: "1,x," must
// keep its last comma, and "1,x\n" must not gain or lose a row. Empty text has to come back empty,
// although it reads as one empty column.
TEST(CsvDataReaderTest, WritesBackByteForByte) {
    const WriteCase cases[] = {
        {"well-formed", "id,a,b\n1,x,\n2,,y", "id,a,b\n1,x,\n2,,y"},
        {"line breaks in cells", "id,a\n1,two\\nlines\\n", "id,a\n1,two\\nlines\\n"},
        {"carriage returns", "id,a\r\n1,x\r\n", "id,a\n1,x\n"},
        {"final line break kept", "id,a\n1,x\n", "id,a\n1,x\n"},
        {"empty", "", ""},
        {"utf-8 text", "id,text\n3001,先打开架子，\\n再拿娃娃", "id,text\n3001,先打开架子，\\n再拿娃娃"},
    };
    for (const auto& c : cases) {
        Table table(CsvData::createWithText("Test.csv", c.read));
        EXPECT_EQ(table->toText(), c.written) << c.name;
    }
}

class CsvDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the folders and the log start empty
    // every time.
    TableSandbox sandbox;
};

// Ids need not be unique. Two rows have the id 1, and lookup, write and removal by id must agree
// on the upper one.
TEST_F(CsvDataTest, LookupsAndWritesUseTheFirstRowOfAnId) {
    Table table(CsvData::createWithText("Test.csv", "id,a\n1,first\n2,other\n1,second"));
    EXPECT_EQ(table->getIndexByID("1"), 0);
    EXPECT_EQ(table->getByID("1").at("a"), "first");
    table->setValue("1", "a", "changed");
    EXPECT_EQ(table->toText(), "id,a\n1,changed\n2,other\n1,second");
    // Removes one row, not every row with the id: "1,second" stays and is from then on the first
    // match for 1.
    table->removeValue("1");
    EXPECT_EQ(table->toText(), "id,a\n2,other\n1,second");
}

// A map holds one value per name, so the second column "a" with its y cannot be reached by name.
// The map and checkColumnNumber must choose the same column, here index 1, or reads and writes by
// name would part ways.
TEST_F(CsvDataTest, ARowMapPairsTheFirstColumnOfADoubledName) {
    Table table(CsvData::createWithText("Test.csv", "id,a,a\n1,x,y"));
    EXPECT_EQ(table->getByID("1"), (CsvData::RowMap{{"id", "1"}, {"a", "x"}}));
    EXPECT_EQ(table->checkColumnNumber("a"), 1);
}

TEST_F(CsvDataTest, AMissingIdIsLoggedAndChangesNothing) {
    // Announces the assert text before the calls that set it off.
    sandbox.expectAssert("not found ID =1009");
    Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,0"));
    EXPECT_TRUE(table->getByID("1009").empty());
    EXPECT_EQ(sandbox.log.lines().back(), "該当のIDが存在しません\ngetByID:1009file :Item.csv");
    EXPECT_EQ(table->getValue("1009", "isGet"), "");

    // Emptied so that the two lines counted below come from setValue alone: the assert first, then
    // the place it was raised.
    sandbox.log.clear();
    table->setValue("1009", "isGet", "1");
    ASSERT_EQ(sandbox.log.lines().size(), 2u);
    EXPECT_EQ(sandbox.log.lines()[0], "Assert failed: not found ID =1009");
    EXPECT_NE(sandbox.log.lines()[1].find("function:setValue"), std::string::npos);
    EXPECT_EQ(table->toText(), "id,isGet\n1001,0");
}

// An unknown column gives index -1, which must not reach a row as a position: the write after it
// leaves the text as it was, and getValues gives an empty list.
TEST_F(CsvDataTest, AMissingColumnIsLoggedAndChangesNothing) {
    sandbox.expectAssert("key is not found");
    Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,0"));
    EXPECT_EQ(table->checkColumnNumber("isUse"), -1);
    ASSERT_EQ(sandbox.log.lines().size(), 3u);
    EXPECT_EQ(sandbox.log.lines()[0], "key = isUse");
    EXPECT_EQ(sandbox.log.lines()[1], "Assert failed: key is not found");
    EXPECT_NE(sandbox.log.lines()[2].find("function:checkColumnNumber"), std::string::npos);

    table->setValue("1001", "isUse", "1");
    EXPECT_EQ(table->toText(), "id,isGet\n1001,0");
    EXPECT_TRUE(table->getValues("isUse").empty());

    // getValue reads without the column messages.
    sandbox.log.clear();
    EXPECT_EQ(table->getValue("1001", "isUse"), "");
    EXPECT_TRUE(sandbox.log.lines().empty());
}

// Padding goes only as far as the column written. Row 1 has one cell, so writing column 3 adds
// empty cells for a and b and gives "1,,,z". Row 2 already reaches column 1 and stays at two
// cells, not four.
TEST_F(CsvDataTest, AWriteIntoAShortRowPadsItFirst) {
    Table table(CsvData::createWithText("Test.csv", "id,a,b,c\n1\n2,x"));
    table->setValue("1", "c", "z");
    table->setValue("2", "a", "y");
    EXPECT_EQ(table->toText(), "id,a,b,c\n1,,,z\n2,y");
}

// Cells hold text, so the number 42 reads back as "42". A real line break in a cell would split
// the row when read again, so toText() writes it as a backslash and n, the pair that the reader
// turns back.
TEST_F(CsvDataTest, WritesAreTextAndLineBreaksAreEscaped) {
    Table table(CsvData::createWithText("Test.csv", "id,a\n1,x"));
    table->setValue("1", "a", 42);
    EXPECT_EQ(table->getValue("1", "a"), "42");
    table->setValue("1", "a", "two\nlines");
    EXPECT_EQ(table->toText(), "id,a\n1,two\\nlines");
}

TEST_F(CsvDataTest, TheOperationsNothingInTheGameCalls) {
    Table table(CsvData::createWithText("Test.csv", "id,kind\n1,a\n2,b\n3,a\n4,7"));
    EXPECT_EQ(table->getValueCount("2", "kind"), 1u);
    EXPECT_EQ(table->getValues("kind", "a").size(), 2u);
    // The number 7 is matched as the text "7", which only the row with id 4 holds.
    EXPECT_EQ(table->getValues("kind", 7).front().at("id"), "4");
    EXPECT_EQ(table->getLastValue().at("id"), "4");
    EXPECT_EQ(table->getAllValues().size(), 4u);

    // A row longer than the header is taken whole, so "extra" appears in the text without a column
    // name.
    table->addValue({"5", "b", "extra"});
    table->setValue("2", CsvData::Row{"2", "c"});
    // Replacing a row needs an existing id. No row has the id 9, so nothing is added.
    table->setValue("9", CsvData::Row{"9", "never"});
    EXPECT_EQ(table->toText(), "id,kind\n1,a\n2,c\n3,a\n4,7\n5,b,extra");

    // Removal by column and value takes every matching row, here ids 1 and 3, unlike removal by
    // id, which stops at the first.
    table->removeValue("kind", "a");
    table->removeValue("kind", 7);
    table->removeValue("9");
    EXPECT_EQ(table->toText(), "id,kind\n2,c\n5,b,extra");

    // Drops the rows but keeps the header, so the text is "id,kind" with no line break after it.
    table->resetValue();
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_EQ(table->toText(), "id,kind");
}

// Splitting empty text gives a list of one empty string, not an empty list, so callers cannot use
// the size to tell "no entries" from "one empty entry".
TEST(CsvDataListTest, ListCellsSplitOnBars) {
    EXPECT_EQ(CsvData::getNestData("1018|2031"), (std::vector<std::string>{"1018", "2031"}));
    EXPECT_EQ(CsvData::getNestData(""), (std::vector<std::string>{""}));
    EXPECT_EQ(CsvData::convertNestDataToString({"isUse", "isComplate"}), "isUse|isComplate");
    EXPECT_EQ(CsvData::subCsvLine("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(CsvData::makeCsvLine({"a", "", "b"}), "a,,b");
}

TEST_F(CsvDataTest, OutputLogsTheNameTheHeaderAndEveryRow) {
    Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,0\n1002,1"));
    sandbox.log.clear();
    table->output();
    EXPECT_EQ(sandbox.log.lines(), (std::vector<std::string>{"Item.csv", "id,isGet", "1001,0", "1002,1"}));
}

// --- loading ---------------------------------------------------------------------------------

TEST_F(CsvDataTest, TheSavedCopyWinsOverTheDefault) {
    // The two copies differ in isGet, 0 here and 1 in the saved one, so the value read tells which
    // file was used.
    sandbox.putDefault("Item.csv", "id,isGet\n1001,0");
    sandbox.putSaved("Item.csv", "id,isGet,note\n1001,1,saved");
    Table table(CsvData::create("Item.csv"));
    EXPECT_TRUE(table->isSavedCopy());
    EXPECT_EQ(table->getValue("1001", "isGet"), "1");
    EXPECT_EQ(sandbox.log.lines(),
              (std::vector<std::string>{"Item.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"}));
}

TEST_F(CsvDataTest, TheDefaultIsReadWithoutASavedCopy) {
    sandbox.putDefault("Item.csv", "id,isGet\n1001,0");
    Table table(CsvData::create("Item.csv"));
    EXPECT_FALSE(table->isSavedCopy());
    EXPECT_EQ(table->getValue("1001", "isGet"), "0");
    // Compares the whole log: a missing saved copy is the normal case and must add no complaint.
    EXPECT_EQ(sandbox.log.lines(), (std::vector<std::string>{"Item.csv:デフォルトデータ"}));
}

// A saved copy that is there but cannot be read is kept aside, never taken for a missing one that the
// defaults may be saved over.
TEST_F(CsvDataTest, AnUnreadableSavedCopyIsKeptAside) {
    sandbox.putDefault("Item.csv", "id,isGet\n1001,0");
    // A folder under the table's name cannot be read as a file by any user, root included, so this
    // case needs no change of permissions.
    std::filesystem::create_directory(sandbox.writable + "Item.csv");
    TableSandbox::write(sandbox.writable + "Item.csv/inside", "progress");
    Table table(CsvData::create("Item.csv"));
    EXPECT_FALSE(table->isSavedCopy());
    EXPECT_EQ(table->getValue("1001", "isGet"), "0");
    EXPECT_EQ(sandbox.logged("cannot serve (it cannot be read: it is not a regular file); kept as"), 1);
    // The thing in the way is renamed with its contents, not deleted or emptied.
    EXPECT_EQ(sandbox.saved("Item.csv.damaged/inside"), "progress");
    // With the name free again, saving the defaults is allowed and destroys no progress.
    EXPECT_TRUE(table->save());
    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,0");
}

// Unprivileged, the copy cannot be read (mode 0) nor moved (the folder is read-only): the defaults read
// instead are never saved over it.
TEST_F(CsvDataTest, ASavedCopyThatCanNeitherBeReadNorKeptAsideIsNeverSavedOver) {
    sandbox.putDefault("Item.csv", "id,isGet\n1001,0");
    sandbox.putSaved("Item.csv", "id,isGet\n1001,1");
    ::chmod((sandbox.writable + "Item.csv").c_str(), 0);
    ::chmod(sandbox.writable.c_str(), 0555);
    // Dropped privileges would stay dropped for the whole test program, so the child does this
    // part. It answers 2 if it could not drop them, 0 if the save was refused and both messages
    // were logged once, and 1 otherwise.
    const int verdict = runInChild([&] {
        if (!dropPrivileges()) return 2;
        Table table(CsvData::create("Item.csv"));
        // The save must come first in this expression, because the message counted after it is
        // logged by that save.
        const bool refused = !table->save() && sandbox.logged("is not saved") == 1;
        return refused && sandbox.logged("and could not be kept aside") == 1 ? 0 : 1;
    });
    ::chmod(sandbox.writable.c_str(), 0755);
    ::chmod((sandbox.writable + "Item.csv").c_str(), 0644);
    // Comes after the modes are put back, since GTEST_SKIP leaves the test at once and the file
    // and folder must be usable again by then.
    if (verdict == 2) GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(verdict, 0);
    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,1");
}

TEST_F(CsvDataTest, ATableFoundNowhereIsEmpty) {
    Table table(CsvData::create("Nowhere.csv"));
    ASSERT_NE(table.data, nullptr);
    // The same shape as a table read from empty text: one column with an empty name and no rows.
    // Callers get a usable table, not null.
    EXPECT_EQ(table->getKeys(), (std::vector<std::string>{""}));
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(sandbox.log.lines(), (std::vector<std::string>{"Nowhere.csv:デフォルトデータ"}));
}

// The saved copy holds 1 and would win in create, so reading 0 shows that it was passed over.
TEST_F(CsvDataTest, TheDefaultAloneIgnoresTheSavedCopy) {
    sandbox.putDefault("Item.csv", "id,isGet\n1001,0");
    sandbox.putSaved("Item.csv", "id,isGet\n1001,1");
    Table table(CsvData::createFromDefault("Item.csv"));
    EXPECT_EQ(table->getValue("1001", "isGet"), "0");
}

TEST_F(CsvDataTest, CarriageReturnLineEndsReadAsLineFeedsAndSaveAsLineFeeds) {
    sandbox.copyDefault("format/crlf.csv", "Crlf.csv");
    sandbox.copyDefault("format/lf.csv", "Lf.csv");
    Table crlf(CsvData::create("Crlf.csv"));
    Table lf(CsvData::create("Lf.csv"));
    EXPECT_EQ(crlf->getAllValues(), lf->getAllValues());
    EXPECT_EQ(crlf->getValue("2", "text"), "two\nlines");
    ASSERT_TRUE(crlf->save());
    ASSERT_TRUE(lf->save());
    // Both saved files are compared with the line-feed default, so the table read with carriage
    // returns must come out byte for byte like its twin.
    EXPECT_EQ(sandbox.saved("Crlf.csv"), TableSandbox::read(sandbox.resources + "Lf.csv"));
    EXPECT_EQ(sandbox.saved("Lf.csv"), TableSandbox::read(sandbox.resources + "Lf.csv"));
}

// --- saving ----------------------------------------------------------------------------------

TEST_F(CsvDataTest, SaveReplacesTheSavedCopyAndLeavesNoTemporaryFile) {
    sandbox.putSaved("Item.csv", "id,isGet\n1001,0");
    Table table(CsvData::create("Item.csv"));
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,1");
    // A temporary file that outlived the save would show up as a second name.
    EXPECT_EQ(sandbox.savedNames(), (std::vector<std::string>{"Item.csv"}));

    // The switch is static and so shared by all tables, and it is turned on again for the tests
    // that follow. The check in between is an EXPECT, which does not leave the test, so a failing
    // save still reaches that line.
    CsvData::setSyncToDisk(false);
    table->setValue("1001", "isGet", "0");
    EXPECT_TRUE(table->save());
    CsvData::setSyncToDisk(true);
    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,0");
}

// The saved copy already holds the bytes as read or last saved: the file is not written again.
TEST_F(CsvDataTest, AnUnchangedTableWritesNothing) {
    sandbox.putSaved("Item.csv", "id,isGet\n1001,0");
    Table table(CsvData::create("Item.csv"));
    // A second name for the file as it is: a new file put in its place leaves this one as it was.
    const std::string asRead = sandbox.writable + "as-read";
    std::filesystem::create_hard_link(sandbox.writable + "Item.csv", asRead);
    ASSERT_TRUE(table->save());
    // True only while both names lead to the same file on disk. Equal bytes alone would not show
    // whether the save put a new file there.
    EXPECT_TRUE(std::filesystem::equivalent(sandbox.writable + "Item.csv", asRead));

    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    // Confirms that the method can tell: a changed table does put a new file in place, and the
    // link keeps the old one.
    EXPECT_FALSE(std::filesystem::equivalent(sandbox.writable + "Item.csv", asRead));
    const std::string asSaved = sandbox.writable + "as-saved";
    std::filesystem::create_hard_link(sandbox.writable + "Item.csv", asSaved);
    // What counts is the resulting bytes, not whether a setter was called.
    table->setValue("1001", "isGet", "1");  // the same value again
    ASSERT_TRUE(table->save());
    EXPECT_TRUE(std::filesystem::equivalent(sandbox.writable + "Item.csv", asSaved));
}

enum class Obstacle { FULL_DISK, READ_ONLY_FOLDER };

// Saves NEW over OLD in a child process (unprivileged for the read-only folder, since root writes
// through permissions) and answers the child's verdict: 0 = the save failed and said so.
int saveAgainst(TableSandbox& sandbox, Obstacle obstacle) {
    if (obstacle == Obstacle::READ_ONLY_FOLDER) ::chmod(sandbox.writable.c_str(), 0555);
    const int verdict = runInChild([&] {
        // The limit is set in the child so that it does not hold for the tests after this one. The
        // table text is 15 characters long, so a limit of 8 stops the write partway.
        if (obstacle == Obstacle::FULL_DISK) limitFileSize(8);
        if (obstacle == Obstacle::READ_ONLY_FOLDER && !dropPrivileges()) return 2;
        Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,1"));
        // Answer 1 means that the save claimed success, and 3 that it failed without logging the
        // message exactly once. Answer 2 above means that the case could not be set up.
        if (table->save()) return 1;
        return sandbox.logged("could not save") == 1 ? 0 : 3;
    });
    ::chmod(sandbox.writable.c_str(), 0755);
    return verdict;
}

TEST_F(CsvDataTest, AFailingSaveIsLoggedAndKeepsTheEarlierCopy) {
    // The full disk comes first, so a machine where privileges cannot be dropped skips only the
    // read-only folder.
    for (const auto obstacle : {Obstacle::FULL_DISK, Obstacle::READ_ONLY_FOLDER}) {
        sandbox.putSaved("Item.csv", "id,isGet\n1001,0");
        const int verdict = saveAgainst(sandbox, obstacle);
        if (verdict == 2) GTEST_SKIP() << "cannot drop privileges here";
        EXPECT_EQ(verdict, 0) << static_cast<int>(obstacle);
        EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,0") << static_cast<int>(obstacle);
        // A failed save must also clear up what it had begun to write.
        EXPECT_EQ(sandbox.savedNames(), (std::vector<std::string>{"Item.csv"})) << static_cast<int>(obstacle);
    }
}

// Things planted beside the saved copy: a save neither writes through a link nor trips over the
// others, and the next read removes only files of the writer's own temporary pattern (the name, ".tmp-"
// and six letters or digits), never a folder or anyone else's file.
TEST_F(CsvDataTest, APlantedTemporaryFileIsNeverWrittenThroughAndOnlyTheWritersOwnGo) {
    const std::string outside = sandbox.root + "/outside.txt";
    TableSandbox::write(outside, "not the game's");
    std::filesystem::create_symlink(outside, sandbox.writable + "Item.csv.tmp");
    // This link fits the writer's own pattern, so a save that opened such a name without care
    // would write into the outside file.
    std::filesystem::create_symlink(outside, sandbox.writable + "Item.csv.tmp-000000");
    TableSandbox::write(sandbox.writable + "Item.csv.tmp-stale1", "half a table");
    // "folder" has six letters and fits the pattern too, so only its being a folder keeps it.
    std::filesystem::create_directory(sandbox.writable + "Item.csv.tmp-folder");
    // Near misses, one for each part of the pattern: "tmpl-" instead of "tmp-", seven characters
    // instead of six, and a dot among the characters.
    for (const char* foreign : {"Item.csv.tmpl-notes", "Item.csv.tmp-1234567", "Item.csv.tmp-ab.cd"})
        TableSandbox::write(sandbox.writable + foreign, "someone else's");

    Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,1"));
    ASSERT_TRUE(table->save());
    EXPECT_EQ(sandbox.saved("Item.csv"), "id,isGet\n1001,1");
    EXPECT_EQ(TableSandbox::read(outside), "not the game's");

    // This read does the clearing. It removes the link ending in 000000 and the file ending in
    // stale1, which makes the two log lines counted below, and removing the link leaves its target
    // alone.
    Table loaded(CsvData::create("Item.csv"));
    EXPECT_EQ(sandbox.savedNames(),
              (std::vector<std::string>{"Item.csv", "Item.csv.tmp", "Item.csv.tmp-1234567",
                                        "Item.csv.tmp-ab.cd", "Item.csv.tmp-folder", "Item.csv.tmpl-notes"}));
    EXPECT_EQ(TableSandbox::read(outside), "not the game's");
    EXPECT_EQ(sandbox.logged("left by a save that was cut short"), 2);
}

// Builds 108 rows, ids 1001 to 1108, that differ only in id. With "short" the text is 1639 bytes,
// with a 300-letter note 33499, so a cut or mixed file equals neither text.
std::string itemTable(const std::string& flag, const std::string& note) {
    std::string text = "id,isGet,isUse,note";
    for (int id = 1001; id <= 1108; ++id)
        text += "\n" + std::to_string(id) + "," + flag + "," + flag + "," + note;
    return text;
}

// A child plays first launches and table saves over and over and is killed at random moments: the saved
// table must always be one version or the other, whole, and the settings never hold the first-run flag
// without both volumes. The next read leaves no temporary file behind.
TEST_F(CsvDataTest, AKillAtAnyMomentLeavesWholeTablesAndSettings) {
    const std::string older = itemTable("0", "short");
    const std::string newer = itemTable("1", std::string(300, 'n'));
    sandbox.putSaved("Item.csv", older);
    auto* settings = ember::Settings::getInstance();
    // A fixed seed gives the same row of pauses on each run; where in its work the child is hit
    // still varies.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pause(0, 3000);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::alarm(10);
            // The loop has no exit, so the child ends by a signal: the parent's kill, or its own
            // alarm if the parent is gone.
            for (unsigned i = 0;; ++i) {
                // Clears the first-run flag, so that the next line counts as a first launch again.
                settings->clear();
                DataManager::create();  // a first launch: the defaults are written
                // A new table each time: one already saved would see its bytes on disk and write nothing.
                CsvData::createWithText("Item.csv", i % 2 ? newer : older)->save();
            }
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read after waitpid, when the child is gone and can no longer change the file, and before
        // the load below, so these are the bytes the kill left.
        const std::string onDisk = sandbox.saved("Item.csv");
        ASSERT_TRUE(onDisk == older || onDisk == newer)
            << "after kill " << kill << ": " << onDisk.size() << " bytes";
        Table loaded(CsvData::create("Item.csv"));
        ASSERT_EQ(loaded->getCount(), 108);
        // The child changed its own copy of the settings, so the parent has to read them from
        // disk. If the flag is not set there, the launch was cut short and the volumes may be
        // absent.
        settings->reload();
        if (settings->getBoolForKey(DataManager::INITIAL_SETTING)) {
            ASSERT_EQ(settings->getIntegerForKey(DataManager::SE), 100) << "after kill " << kill;
            ASSERT_EQ(settings->getIntegerForKey(DataManager::BGM), 100) << "after kill " << kill;
        }
        // Must follow the load above, which removes what a cut-off save left behind.
        for (const auto& name : sandbox.savedNames())
            ASSERT_EQ(name.find(".tmp"), std::string::npos) << "after kill " << kill;
    }
}

// Benchmarks read how many files the game saved and flushed: a synced save flushes the file and its
// folder.
TEST_F(CsvDataTest, ASaveIsCountedWithItsFlushes) {
    Table table(CsvData::createWithText("Item.csv", "id,isGet\n1001,0"));
    // The counters run on from earlier saves, so only the differences are compared.
    const ember::FileStats::Counts before = ember::FileStats::get();
    ASSERT_TRUE(table->save());
    CsvData::setSyncToDisk(false);
    // Without a change the second save would write nothing and not be counted.
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    CsvData::setSyncToDisk(true);
    const ember::FileStats::Counts after = ember::FileStats::get();
    EXPECT_EQ(after.saves - before.saves, 2u);
    // Both flushes belong to the first save, one for the file and one for its folder; the second
    // save ran with syncing off.
    EXPECT_EQ(after.syncs - before.syncs, 2u);
}

}  // namespace
