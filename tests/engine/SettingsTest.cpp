#include "ember/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineIoFixture.h"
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
    EXPECT_FALSE(std::filesystem::exists(settings_->getFilePath() + ".tmp"));
}

TEST_F(SettingsTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"{\"bgm\": 5", "damaged"},
        {"[1, 2]", "damaged"},
        {"{\"bgm\": \"loud\", \"se\": 7}", "\"bgm\""},  // a bad value drops only its key
        {"{\"bgm\": 1.5, \"se\": 7}", "\"bgm\""},
        {"{\"bgm\": 4294967296, \"se\": 7}", "\"bgm\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(c.text);
        test::LogCapture log;
        settings_->reload();
        EXPECT_EQ(settings_->getIntegerForKey("bgm"), 0);
        EXPECT_EQ(log.count({"Settings", settings_->getFilePath(), c.logged}), 1u);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(settings_->getIntegerForKey("se"), 7);
    settings_->setIntegerForKey("bgm", 3);  // the next set writes a sound file
    settings_->reload();
    EXPECT_EQ(settings_->getIntegerForKey("bgm"), 3);
    EXPECT_EQ(settings_->getIntegerForKey("se"), 7);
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

// Benchmarks read how many files the game saved.
TEST_F(SettingsTest, EverySetCountsOneSave) {
    const FileStats::Counts before = FileStats::get();
    settings_->setIntegerForKey("bgm", 10);
    settings_->setBoolForKey("line", true);
    EXPECT_EQ(FileStats::get().saves - before.saves, 2u);
}

}  // namespace
}  // namespace ember
