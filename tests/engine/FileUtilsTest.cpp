/*
 * Checks how file names are turned into full paths through the resource root and the added search
 * folders, how files are read, and how the writable folder is made. FileUtils is one shared
 * object, so setup points it at the test data and teardown takes the added folders away again.
 * Lookups rest on a listing of the folders, which is why the order of writing, looking up and
 * setting folders matters in the tests on a scratch folder.
 */
#include "ember/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineIoFixture.h"
#include "LogLines.h"

namespace ember {
namespace {

using test::engineData;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useFixtureRoot("files", scratch_);
        // The order of these calls is the order of the search. Relative names hang off the
        // resource root, while the last folder is given by its full path.
        files_->addSearchPath("first");
        files_->addSearchPath("missing");  // kept, skipped at lookup
        files_->addSearchPath("second");
        files_->addSearchPath(engineData("other"));
    }
    void TearDown() override { files_->resetSearchPaths(); }

    std::string root() const { return files_->getResourceRoot(); }

    FileUtils* files_ = FileUtils::getInstance();
    test::ScratchFolder scratch_;
};

TEST_F(FileUtilsTest, SearchPathsAreTheRootThenTheAddedFoldersInOrder) {
    // Normalised because the paths that FileUtils hands back are in that form, with a slash at the
    // end.
    const std::string base = std::filesystem::path(engineData("")).lexically_normal().string();
    EXPECT_EQ(root(), base + "files/");
    const std::vector<std::string> expected = {root(), root() + "first/", root() + "missing/",
                                               root() + "second/", base + "other/"};
    EXPECT_EQ(files_->getSearchPaths(), expected);
}

TEST_F(FileUtilsTest, ResolvesNamesInTheFirstFolderThatHoldsThem) {
    const std::string other = engineData("other/outside.txt");
    struct Case {
        std::string name;
        std::string expected;  // "" when not found; else relative to the root, or absolute
    };
    const Case cases[] = {
        {"a.txt", "a.txt"},                  // the root is searched first
        {"shared.txt", "first/shared.txt"},  // the earlier folder wins
        {"only2.txt", "second/only2.txt"},   // after skipping the missing folder
        {"res/pic.txt", "res/pic.txt"},      // names with folders resolve from the root
        {"outside.txt", other},              // an absolute search folder
        {other, other},                      // an existing absolute path is itself
        {engineData("other/none.txt"), ""},  // a missing absolute path is not found
        {"nothing.txt", ""},
        {"first", ""},  // folders are not files
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = c.expected;
        // Only relative expectations get the root in front. An empty one must stay empty, as it
        // marks a name that is not found.
        if (!expected.empty() && expected.front() != '/') expected = root() + expected;
        EXPECT_EQ(files_->fullPathForFilename(c.name), expected);
        EXPECT_EQ(files_->isFileExist(c.name), !expected.empty());
    }
}

TEST_F(FileUtilsTest, ANewRootResolvesTheAddedFoldersAgainAndResetKeepsOnlyTheRoot) {
    // The added folder "first" was given by a relative name, so it now means files/second/first/.
    // No lookup needs that folder to exist.
    files_->setResourceRoot(engineData("files/second"));
    EXPECT_EQ(files_->getSearchPaths().at(1), root() + "first/");
    EXPECT_EQ(files_->fullPathForFilename("a.txt"), root() + "a.txt");

    files_->resetSearchPaths();
    // The reset drops the added folders but not the root set above.
    EXPECT_EQ(files_->getSearchPaths(), std::vector<std::string>{root()});
    EXPECT_EQ(files_->fullPathForFilename("shared.txt"), root() + "shared.txt");
}

// Look-ups go through an index of the folders, listed once after the folders are set: the pack
// does not change while the game runs. A file that went is noticed; one made later is seen once
// the folders are set again or the index is purged.
TEST_F(FileUtilsTest, LookUpsFollowTheFoldersAsListedAndNoticeFilesThatWent) {
    namespace fs = std::filesystem;
    const fs::path front = scratch_.path() / "front";
    const fs::path back = scratch_.path() / "back";
    fs::create_directories(front);
    fs::create_directories(back);
    const auto searchFrontThenBack = [&] {
        // Setting the folders anew also throws away the old listing, so calling this again makes
        // later files visible.
        files_->resetSearchPaths();
        files_->addSearchPath(front.string());
        files_->addSearchPath(back.string());
    };
    searchFrontThenBack();
    const auto write = [](const fs::path& path, const char* text) { std::ofstream(path) << text; };
    // Gives the name of the folder a file was found in, or "-" when it was not found, so that a
    // check reads as a place.
    const auto where = [this](const char* name) {
        const std::string path = files_->fullPathForFilename(name);
        return path.empty() ? std::string("-") : fs::path(path).parent_path().filename().string();
    };

    // Both files are written after the folders were set but before the first lookup, and they are
    // found: the listing is made by that lookup, not by addSearchPath().
    write(back / "x.txt", "back");
    write(front / "x.txt", "front");
    EXPECT_EQ(where("x.txt"), "front") << "the earlier folder wins";
    write(front / "x.txt", "again");
    // The index holds places, not contents, so new text in a listed file is read at once.
    EXPECT_EQ(files_->getStringFromFile("x.txt"), "again");
    fs::remove(front / "x.txt");
    EXPECT_EQ(where("x.txt"), "back") << "a file that went is noticed";
    fs::rename(back / "x.txt", back / "y.txt");
    // This lookup has to come before the one for y.txt. It meets a listed file that went, and
    // after that y.txt is found although it was made since the first listing.
    EXPECT_EQ(where("x.txt"), "-");
    EXPECT_EQ(where("y.txt"), "back");
    write(front / "y.txt", "front");
    EXPECT_EQ(where("y.txt"), "back") << "a file made since the listing is not seen yet";
    files_->purgeCachedEntries();
    EXPECT_EQ(where("y.txt"), "front") << "a purge lists the folders again";
    fs::remove(front / "y.txt");
    // The name is the same but it is now a folder, so being present on disk is not enough for a
    // listed entry to count.
    fs::create_directory(front / "y.txt");
    EXPECT_EQ(where("y.txt"), "back") << "a folder is no file";

    const fs::path unsearched = scratch_.path() / "unsearched";
    fs::create_directories(unsearched);
    write(unsearched / "target.txt", "x");
    // The target lies in a folder that is not searched, so its removal below cannot be noticed
    // from the listed folders themselves.
    fs::create_symlink(unsearched / "target.txt", front / "z.txt");
    searchFrontThenBack();
    EXPECT_EQ(where("z.txt"), "front") << "a link to a file is one";
    fs::remove(unsearched / "target.txt");
    EXPECT_EQ(where("z.txt"), "-") << "a link whose file went, outside the folders";
    write(front / "v.txt", "front");
    EXPECT_EQ(where("v.txt"), "front") << "a folder holding links is asked each time";

    write(back / "w.txt", "back");
    files_->resetSearchPaths();
    files_->addSearchPath(back.string());
    write(front / "w.txt", "front");
    EXPECT_EQ(where("w.txt"), "back") << "a folder no longer searched";
    // The added folder back is still searched and still holds a w.txt, so this shows the root
    // winning over it.
    files_->setResourceRoot(front.string());
    EXPECT_EQ(where("w.txt"), "front") << "the new root comes first";
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndGivesEmptyForMissingOnes) {
    const std::string binary = scratch_.file("bytes.bin");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string bytes("a\0b\xff", 4);
    std::ofstream(binary, std::ios::binary) << bytes;

    EXPECT_EQ(files_->getStringFromFile("shared.txt"), "first");
    EXPECT_EQ(files_->getStringFromFile(binary), bytes);
    EXPECT_EQ(files_->getDataFromFile(binary), (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
    EXPECT_EQ(files_->getStringFromFile("nothing.txt"), "");
    EXPECT_TRUE(files_->getDataFromFile("nothing.txt").empty());
}

TEST_F(FileUtilsTest, WritableFolderEndsWithASlashAndIsCreatedWhenMissing) {
    const auto nested = scratch_.path() / "data" / "deeper";
    files_->setWritablePath(nested.string());
    // Setting the path creates nothing; the folder appears when the path is asked for.
    EXPECT_FALSE(std::filesystem::exists(nested));

    const std::string writable = files_->getWritablePath();
    EXPECT_EQ(writable, nested.string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(nested));

    files_->setWritablePath(nested.string() + "//");
    EXPECT_EQ(files_->getWritablePath(), writable);

    // A folder that cannot be made is reported once, not at every settings read.
    const std::string blocker = scratch_.file("plain-file");
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // however often it is tried.
    std::ofstream(blocker) << "x";
    files_->setWritablePath(blocker + "/data");
    sumiro::test::LogLines log;
    files_->getWritablePath();
    files_->getWritablePath();
    EXPECT_EQ(log.count({"cannot create", "plain-file/data/"}), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace ember
