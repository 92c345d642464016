#include "Manager/DataManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GameFixture.h"
#include "ember/FileStats.h"
#include "ember/RefPtr.h"
#include "ember/Settings.h"

namespace {

using sumiro::test::GameFixture;
using sumiro::test::limitFileSize;
using sumiro::test::LogLines;
using sumiro::test::runInChild;

// Each test starts on an empty store; create() stands for the first request of a new process.
class DataManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        store->clear();  // the fixture plays a first run; these tests start before it
    }
    ember::Settings* store = ember::Settings::getInstance();
};

TEST_F(DataManagerTest, FirstRunStoresTheDefaultsInOneSave) {
    const ember::FileStats::Counts before = ember::FileStats::get();
    ember::RefPtr<DataManager> data = DataManager::create();
    EXPECT_EQ(ember::FileStats::get().saves - before.saves, 1u);
    store->reload();  // as the next launch reads it
    EXPECT_TRUE(store->getBoolForKey("initialSetting"));
    EXPECT_EQ(store->getIntegerForKey("se"), 100);
    EXPECT_EQ(store->getIntegerForKey("bgm"), 100);
    EXPECT_TRUE(data->isInitialSetting());
}

TEST_F(DataManagerTest, LaterRunsKeepThePlayersVolumes) {
    DataManager::create();
    DataManager::getInstance()->saveBgmVolume(40);
    DataManager::getInstance()->saveSeVolume(70);
    store->reload();
    ember::RefPtr<DataManager> data = DataManager::create();
    EXPECT_EQ(data->getBgmVolume(), 40);
    EXPECT_EQ(data->getSeVolume(), 70);
}

// With the flag stored, a volume that is missing or not a number gets the default and one outside
// 0-100 or with a fraction the nearest whole percent in range: each with a log line, all in one save.
// The flag alone is what an earlier first launch cut short could leave.
TEST_F(DataManagerTest, AStoredVolumeThatCannotBePlayedIsRepairedInOneSave) {
    struct Case {
        const char* stored;
        int bgm;
        int se;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {R"({"initialSetting": true})",
         100,
         100,
         {"\"bgm\" is missing or not a number; 100 is used",
          "\"se\" is missing or not a number; 100 is used"}},
        {R"({"initialSetting": true, "bgm": 1e10, "se": 3000000000})",
         100,
         100,
         {"\"bgm\" is 10000000000, outside 0-100; 100 is used",
          "\"se\" is 3000000000, outside 0-100; 100 is used"}},
        {R"({"initialSetting": true, "bgm": 50.5, "se": -5})",
         51,
         0,
         {"\"bgm\" is 50.5, a fraction in 0-100; 51 is used", "\"se\" is -5, outside 0-100; 0 is used"}},
        {R"({"initialSetting": true, "bgm": true, "se": 40})",
         100,
         40,
         {"\"bgm\" is missing or not a number; 100 is used"}},
        {R"({"initialSetting": true, "bgm": 40, "se": 70})", 40, 70, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(store->getFilePath()) << c.stored;
        store->reload();
        const LogLines logs;
        const ember::FileStats::Counts before = ember::FileStats::get();
        ember::RefPtr<DataManager> data = DataManager::create();
        EXPECT_EQ(ember::FileStats::get().saves - before.saves, c.logged.empty() ? 0u : 1u);
        EXPECT_EQ(logs.lines().size(), c.logged.size());
        for (const std::string& line : c.logged)
            EXPECT_EQ(logs.count({"DataManager: the stored volume", line}), 1u) << line;
        store->reload();
        EXPECT_EQ(data->getBgmVolume(), c.bgm);
        EXPECT_EQ(data->getSeVolume(), c.se);
    }
}

// A first launch cut short (every store larger than the limit fails to be written, as on a full
// disk) stores all three keys or none, so never the flag without both volumes.
TEST_F(DataManagerTest, AFirstLaunchCutShortStoresAllThreeKeysOrNone) {
    std::set<int> keysLeft;
    for (std::size_t limit = 0; limit <= 80; ++limit) {
        SCOPED_TRACE(limit);
        store->clear();
        runInChild([limit] {
            limitFileSize(limit);
            DataManager::create();
            return 0;
        });
        store->reload();
        const bool flag = store->getBoolForKey("initialSetting");
        const int se = store->getIntegerForKey("se");
        const int bgm = store->getIntegerForKey("bgm");
        keysLeft.insert(int{flag} + int{se != 0} + int{bgm != 0});
        if (flag) {
            EXPECT_EQ(se, 100);
            EXPECT_EQ(bgm, 100);
        }
    }
    EXPECT_EQ(keysLeft, (std::set<int>{0, 3}));  // the one write was cut off once
}

TEST_F(DataManagerTest, AStoredVolumeOutsideTheRangeIsClampedWithALogLine) {
    store->setBoolForKey("initialSetting", true);
    store->setIntegerForKey("bgm", 250);
    store->setIntegerForKey("se", -5);
    const LogLines logs;
    ember::RefPtr<DataManager> data = DataManager::create();
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getSeVolume(), 0);
    EXPECT_TRUE(logs.contains("\"bgm\" is 250, outside 0-100"));
    EXPECT_TRUE(logs.contains("\"se\" is -5, outside 0-100"));
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("bgm"), 100);
    EXPECT_EQ(store->getIntegerForKey("se"), 0);
}

TEST_F(DataManagerTest, EachValueHasItsKey) {
    DataManager* data = DataManager::getInstance();
    struct Case {
        const char* key;
        std::function<void()> save;
        std::function<int()> read;
        int stored;
        bool flag = false;
    };
    const Case cases[] = {
        {"bgm", [data] { data->saveBgmVolume(35); }, [data] { return data->getBgmVolume(); }, 35},
        {"se", [data] { data->saveSeVolume(55); }, [data] { return data->getSeVolume(); }, 55},
        {"recoveryAt", [data] { data->saveRecoveryAt(7); }, [data] { return data->getRecoveryTime(); }, 7},
        {"line", [data] { data->saveLineAt(); }, [data] { return data->isShowLineAt() ? 1 : 0; }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.save();
        store->reload();
        EXPECT_EQ(c.flag ? int{store->getBoolForKey(c.key)} : store->getIntegerForKey(c.key), c.stored);
        EXPECT_EQ(c.read(), c.stored);
    }
}

TEST_F(DataManagerTest, BackgroundTimeIsStoredInSeconds) {
    DataManager* data = DataManager::getInstance();
    data->saveBackgroundAt();
    EXPECT_GT(data->getBackgroundAt(), 1'600'000'000);  // a time after 2020
    EXPECT_EQ(store->getIntegerForKey("backgroundAt"), data->getBackgroundAt());
}

}  // namespace
