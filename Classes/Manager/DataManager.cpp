#include "Manager/DataManager.h"

#include <algorithm>

#include "Manager/TimeManager.h"
#include "ember/Log.h"
#include "ember/Settings.h"

namespace {
constexpr int kDefaultVolume = 100;
constexpr int kMinVolume = 0;
constexpr int kMaxVolume = 100;

ember::Settings* store() {
    return ember::Settings::getInstance();
}

// A stored volume outside 0-100 is brought into range, in the store too.
void clampVolume(const char* key) {
    const int stored = store()->getIntegerForKey(key);
    const int clamped = std::clamp(stored, kMinVolume, kMaxVolume);
    if (clamped == stored) return;
    ember::log("DataManager: the stored volume \"%s\" is %d, outside %d-%d; %d is used", key, stored,
               kMinVolume, kMaxVolume, clamped);
    store()->setIntegerForKey(key, clamped);
}
}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager* instance = [] {
        DataManager* manager = create();
        manager->retain();
        return manager;
    }();
    return instance;
}

DataManager* DataManager::create() {
    auto* manager = new DataManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

bool DataManager::init() {
    if (!ember::Node::init()) return false;
    initialSetting();
    clampVolume(BGM);
    clampVolume(SE);
    return true;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    // The flag goes last: each write is atomic, so a first launch cut short anywhere leaves either
    // no flag (the next launch writes the defaults again) or the flag with both volumes.
    store()->setIntegerForKey(SE, kDefaultVolume);
    store()->setIntegerForKey(BGM, kDefaultVolume);
    store()->setBoolForKey(INITIAL_SETTING, true);
}

bool DataManager::isInitialSetting() const {
    return store()->getBoolForKey(INITIAL_SETTING);
}

int DataManager::getBgmVolume() const {
    return store()->getIntegerForKey(BGM);
}

int DataManager::getSeVolume() const {
    return store()->getIntegerForKey(SE);
}

void DataManager::saveBgmVolume(int percent) {
    store()->setIntegerForKey(BGM, percent);
}

void DataManager::saveSeVolume(int percent) {
    store()->setIntegerForKey(SE, percent);
}

void DataManager::saveBackgroundAt() {
    store()->setIntegerForKey(BACKGROUND_AT,
                              static_cast<int>(TimeManager::getInstance()->getCurrentTimeForInteger()));
}

int DataManager::getBackgroundAt() const {
    return store()->getIntegerForKey(BACKGROUND_AT);
}

void DataManager::saveRecoveryAt(int value) {
    store()->setIntegerForKey(RECOVERY_AT, value);
}

int DataManager::getRecoveryTime() const {
    return store()->getIntegerForKey(RECOVERY_AT);
}

void DataManager::saveLineAt() {
    store()->setBoolForKey(LINE, true);
}

bool DataManager::isShowLineAt() const {
    return store()->getBoolForKey(LINE);
}
