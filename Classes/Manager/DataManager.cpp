#include "Manager/DataManager.h"

#include "Manager/TimeManager.h"
#include "ember/Settings.h"

namespace {
constexpr int kDefaultVolume = 100;

ember::Settings* store() {
    return ember::Settings::getInstance();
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
    return true;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    // The flag goes first: each write is atomic, and a store cut short after it stays silent
    // until the player moves the sliders.
    store()->setBoolForKey(INITIAL_SETTING, true);
    store()->setIntegerForKey(SE, kDefaultVolume);
    store()->setIntegerForKey(BGM, kDefaultVolume);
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
