#include "Manager/DataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameFixture.h"
#include "ember/RefPtr.h"
#include "ember/Settings.h"

namespace {

using sumiro::test::GameFixture;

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
