#include "ember/Settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ChildProcess.h"
#include "EngineIoFixture.h"
#include "LogLines.h"
#include "ember/FileStats.h"

namespace ember {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useFixtureRoot("files", scratch_);
        settings_->clear();
    }

    std::string fileText() const {
        return FileUtils::getInstance()->getStringFromFile(settings_->getFilePath());
    }
    void writeFile(const std::string& text) const { std::ofstream(settings_->getFilePath()) << text; }

    Settings* settings_ = Settings::getInstance();
    test::ScratchFolder scratch_;
};

TEST_F(SettingsTest, MissingKeysReadFalseAndZero) {
    EXPECT_FALSE(settings_->getBoolForKey("initialSetting"));
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 0);
    EXPECT_FALSE(std::filesystem::exists(settings_->getFilePath()));  // reading writes nothing
}

TEST_F(SettingsTest, EverySetSurvivesANewProcess) {
    settings_->setBoolForKey("initialSetting", true);
    settings_->setIntegerForKey("se", 100);
    settings_->setIntegerForKey("bgm", 100);
    settings_->setIntegerForKey("bgm", 60);  // the last set wins
    settings_->setIntegerForKey("recoveryAt", -2147483647 - 1);
    settings_->setBoolForKey("line", false);

    settings_->reload();
    EXPECT_TRUE(settings_->getBoolForKey("initialSetting"));
    EXPECT_EQ(settings_->getIntegerForKey("se"), 100);
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 60);
    EXPECT_EQ(settings_->getIntegerForKey("recoveryAt"), -2147483647 - 1);
    EXPECT_FALSE(settings_->getBoolForKey("line"));
    // Cross-type reads follow the value.
    EXPECT_EQ(settings_->getIntegerForKey("initialSetting"), 1);
    EXPECT_TRUE(settings_->getBoolForKey("bgm"));
}

TEST_F(SettingsTest, ASetReplacesTheFileInsteadOfRewritingItInPlace) {
    settings_->setIntegerForKey("bgm", 10);
    // A second name for the old file: an in-place rewrite would change what it shows.
    const std::string oldName = scratch_.file("old.json");
    std::filesystem::create_hard_link(settings_->getFilePath(), oldName);

    settings_->setIntegerForKey("bgm", 20);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(oldName).find("20"), std::string::npos);
    EXPECT_NE(fileText().find("20"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(scratch_.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

// A damaged file is logged and kept aside whole before anything is written over it; the keys that
// could be read stay, in memory and in a new file.
TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndWhatCouldBeReadStays) {
    struct Case {
        const char* text;
        const char* logged;
        int se;  // read back from the new file
    };
    const Case cases[] = {
        {"{\"bgm\": 5", "is damaged", 0},
        {"[1, 2]", "is damaged", 0},
        {"", "is damaged", 0},
        {"{\"bgm\": \"loud\", \"se\": 7}", "\"bgm\"", 7},  // a bad value drops only its key
        {"{\"bgm\": null, \"se\": 7}", "\"bgm\"", 7},
    };
    const std::string aside = settings_->getFilePath() + ".damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(aside);
        writeFile(c.text);
        sumiro::test::LogLines log;
        settings_->reload();
        EXPECT_EQ(settings_->getIntegerForKey("bgm"), 0);
        EXPECT_EQ(log.count({"Settings", settings_->getFilePath(), c.logged}), 1u);
        EXPECT_EQ(log.count({"kept as", aside}), 1u);
        EXPECT_EQ(log.lines().size(), 2u);
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(aside), c.text);
        settings_->reload();
        EXPECT_EQ(settings_->getIntegerForKey("se"), c.se);
    }
    settings_->setIntegerForKey("bgm", 3);  // the next set writes a sound file
    settings_->reload();
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 3);
    EXPECT_EQ(settings_->getIntegerForKey("se"), 7);
}

// A number is never damage: one that is not an int is kept through every rewrite, as it was stored,
// and reads as the nearest int.
TEST_F(SettingsTest, ANumberThatIsNotAnIntIsKeptAndReadsAsTheNearestInt) {
    struct Case {
        const char* stored;
        double number;
        int nearest;
    };
    const Case cases[] = {
        {"1.5", 1.5, 2},
        {"-2.5", -2.5, -3},
        {"4294967296", 4294967296.0, INT_MAX},
        {"-1e10", -1e10, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(std::string("{\"n\": ") + c.stored + ", \"line\": true}");
        sumiro::test::LogLines log;
        settings_->reload();
        settings_->setIntegerForKey("bgm", 3);  // rewrites the file
        settings_->reload();
        EXPECT_EQ(settings_->getNumberForKey("n"), c.number);
        EXPECT_EQ(settings_->getIntegerForKey("n"), c.nearest);
        EXPECT_TRUE(settings_->getBoolForKey("n"));
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(settings_->getFilePath() + ".damaged"));
    EXPECT_EQ(settings_->getNumberForKey("bgm"), 3.0);
    EXPECT_EQ(settings_->getNumberForKey("line"), std::nullopt);  // a flag is not a number
    EXPECT_EQ(settings_->getNumberForKey("missing"), std::nullopt);
}

// A store far larger than the game could write is kept aside unread, whatever it holds.
TEST_F(SettingsTest, AHugeFileIsKeptAsideUnread) {
    writeFile("{\"se\": 50" + std::string(1 << 20, ' ') + "}");
    sumiro::test::LogLines log;
    settings_->reload();
    EXPECT_EQ(log.count({"cannot be read", "more than"}), 1u);
    EXPECT_EQ(settings_->getNumberForKey("se"), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(settings_->getFilePath() + ".damaged"));
}

// Something that is not a file in the store's place (a folder; a FIFO, which must not hold up the
// launch waiting for a writer), and an earlier kept copy, are never written over.
TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideBesideEarlierCopies) {
    const std::string path = settings_->getFilePath();
    namespace fs = std::filesystem;
    const std::pair<fs::file_type, std::function<void()>> plants[] = {
        {fs::file_type::directory, [&] { fs::create_directory(path); }},
        {fs::file_type::fifo, [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& [type, plant] : plants) {
        SCOPED_TRACE(static_cast<int>(type));
        fs::remove_all(path + ".damaged-2");
        std::ofstream(path + ".damaged") << "first";
        plant();
        sumiro::test::LogLines log;
        settings_->reload();
        EXPECT_EQ(log.count({"cannot be read", "not a regular file"}), 1u);
        EXPECT_EQ(fs::symlink_status(path + ".damaged-2").type(), type);
        EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(path + ".damaged"), "first");
        settings_->setIntegerForKey("bgm", 3);
        settings_->reload();
        EXPECT_EQ(settings_->getIntegerForKey("bgm"), 3);
        settings_->clear();
    }
}

// Unprivileged in a read-only folder the damaged file cannot move: it stays as it is and no set
// replaces it.
TEST_F(SettingsTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    writeFile("{\"bgm\": 5");
    ::chmod(scratch_.path().c_str(), 0555);
    const int verdict = sumiro::test::runInChild([this] {
        if (!sumiro::test::dropPrivileges()) return 2;
        sumiro::test::LogLines log;
        settings_->reload();
        settings_->setIntegerForKey("bgm", 3);
        return log.count({"it is not written over"}) == 1 && log.count({"not saved"}) == 1 ? 0 : 1;
    });
    ::chmod(scratch_.path().c_str(), 0755);
    if (verdict == 2) GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(verdict, 0);
    EXPECT_EQ(fileText(), "{\"bgm\": 5");
}

// A kill or a planted file leaves temporaries under the store's name: a set never writes through a
// link there, and the next read removes them.
TEST_F(SettingsTest, APlantedTemporaryFileIsNeverWrittenThroughAndGoesAtTheNextRead) {
    const std::string path = settings_->getFilePath();
    const std::string outside = scratch_.file("outside.txt");
    std::ofstream(outside) << "not the game's";
    std::filesystem::create_symlink(outside, path + ".tmp-Ab3xYz");
    settings_->setIntegerForKey("bgm", 3);
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(outside), "not the game's");
    settings_->reload();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp-Ab3xYz")));
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 3);
}

TEST_F(SettingsTest, ClearDropsKeysAndFileAndAnotherWritableFolderHasItsOwnStore) {
    settings_->setIntegerForKey("bgm", 42);
    settings_->clear();
    EXPECT_FALSE(std::filesystem::exists(settings_->getFilePath()));
    settings_->reload();
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 0);

    settings_->setIntegerForKey("bgm", 42);
    test::ScratchFolder other;
    FileUtils::getInstance()->setWritablePath(other.path().string());
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 0);
    FileUtils::getInstance()->setWritablePath(scratch_.path().string());
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 42);
}

// Benchmarks read how many files the game saved; several keys set together are one save.
TEST_F(SettingsTest, EverySetCountsOneSave) {
    const FileStats::Counts before = FileStats::get();
    settings_->setIntegerForKey("bgm", 10);
    settings_->setBoolForKey("line", true);
    settings_->setValues({{"se", 40}, {"bgm", 50}, {"initialSetting", true}});
    EXPECT_EQ(FileStats::get().saves - before.saves, 3u);
    settings_->reload();
    EXPECT_EQ(settings_->getIntegerForKey("se"), 40);
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 50);
    EXPECT_TRUE(settings_->getBoolForKey("initialSetting"));
    EXPECT_TRUE(settings_->getBoolForKey("line"));
}

}  // namespace
}  // namespace ember
