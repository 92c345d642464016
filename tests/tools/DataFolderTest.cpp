/*
 * Checks how a data folder is made, reused, emptied or refused, and where it lies by default,
 * using real directories under the system's temporary folder. SetUp and TearDown clear one scratch
 * tree around each test, and the tests read the reason for a refusal from the shared error string.
 * A marker file in the folder is what lets later calls reuse it or empty it.
 */
#include "DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sumiro::test {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's tree.
        root = fs::temp_directory_path() / ("sumiro-data-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& file) {
        // An ofstream does not create missing folders, so writing old/Item.csv needs old to be
        // made first.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    fs::path root;
    std::string error;
};

TEST_F(DataFolderTest, MakesTheFolderAndEmptiesOnlyItsOwn) {
    const std::string made = DataFolder::prepare((root / "a/b").string(), false, error);
    ASSERT_EQ(made, (root / "a/b").string() + "/") << error;
    EXPECT_TRUE(fs::exists(root / "a/b" / DataFolder::MARKER));

    write(root / "a/b/settings.json");
    write(root / "a/b/old/Item.csv");
    EXPECT_EQ(DataFolder::prepare((root / "a/b").string(), false, error), made);
    EXPECT_TRUE(fs::exists(root / "a/b/settings.json")) << "kept without --fresh";
    EXPECT_EQ(DataFolder::prepare((root / "a/b").string(), true, error), made) << error;
    EXPECT_FALSE(fs::exists(root / "a/b/settings.json"));
    EXPECT_FALSE(fs::exists(root / "a/b/old"));
    EXPECT_TRUE(fs::exists(root / "a/b" / DataFolder::MARKER));
}

TEST_F(DataFolderTest, RefusesAFolderItDidNotMake) {
    write(root / "home/notes.txt");
    // Both modes are tried, since fresh is the one that could delete notes.txt.
    for (const bool fresh : {false, true}) {
        EXPECT_EQ(DataFolder::prepare((root / "home").string(), fresh, error), "") << fresh;
        EXPECT_NE(error.find("it holds files but no .sumiro-data marker"), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::exists(root / "home/notes.txt"));
    EXPECT_FALSE(fs::exists(root / "home" / DataFolder::MARKER));

    fs::create_directories(root / "empty");
    EXPECT_NE(DataFolder::prepare((root / "empty").string(), false, error), "") << error;
    EXPECT_TRUE(fs::exists(root / "empty" / DataFolder::MARKER)) << "an empty folder is taken over";
}

TEST_F(DataFolderTest, ReportsAFolderThatCannotBeMade) {
    write(root / "file");
    // The parent is a regular file, so no directory can be made under it.
    EXPECT_EQ(DataFolder::prepare((root / "file/sub").string(), false, error), "");
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
}

TEST_F(DataFolderTest, DefaultsToThePerUserDataFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; afterwards xdg only
    // tells whether the variable was set.
    const std::string saved = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(DataFolder::defaultPath(), "/tmp/xdg/sumiro");
    ::unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(DataFolder::defaultPath(), std::string(home) + "/.local/share/sumiro");
    }
    if (xdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace sumiro::test
