#include "Manager/DataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "ChildProcess.h"
#include "GameFixture.h"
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

TEST_F(DataManagerTest, FirstRunStoresTheDefaults) {
    ember::RefPtr<DataManager> data = DataManager::create();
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

TEST_F(DataManagerTest, FlagWithoutVolumesReadsAsSilence) {
    store->setBoolForKey("initialSetting", true);
    ember::RefPtr<DataManager> data = DataManager::create();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_EQ(data->getSeVolume(), 0);
}

// A first launch cut short after any of its writes (every store larger than the limit fails to be
// written, as on a full disk; each write stores one key more) never leaves the flag without both
// volumes.
TEST_F(DataManagerTest, TheFlagIsStoredOnlyAfterBothVolumes) {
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
    EXPECT_EQ(keysLeft, (std::set<int>{0, 1, 2, 3}));  // every write was cut off once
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
