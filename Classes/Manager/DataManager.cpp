/*
 * Keeps the player's settings in ember::Settings and brings the two volumes into range before they
 * are used. Creating the manager runs init and with it initialSetting, which either writes the
 * first-run defaults or repairs what is stored. The getters and setters pass straight through to
 * the store; the manager holds no copy of a value.
 */
#include "Manager/DataManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "Manager/TimeManager.h"
#include "ember/Log.h"
#include "ember/Settings.h"

namespace {
constexpr int kDefaultVolume = 100;
constexpr int kMinVolume = 0;
constexpr int kMaxVolume = 100;

using Values = std::map<std::string, ember::Settings::Value>;

ember::Settings* store() {
    return ember::Settings::getInstance();
}

// A stored volume that is missing or not a number becomes the default; a number outside 0-100 or
// with a fraction becomes the nearest whole percent in range. Either way a log line.
void repairVolume(const char* key, Values& repaired) {
    const std::optional<double> stored = store()->getNumberForKey(key);
    if (!stored) {
        ember::log("DataManager: the stored volume \"%s\" is missing or not a number; %d is used", key,
                   kDefaultVolume);
        repaired[key] = kDefaultVolume;
        return;
    }
    // Rounding comes first, then the clamp: 49.6 becomes 50, 130 becomes 100 and -3 becomes 0. A
    // whole number in range comes out unchanged, and the next test leaves it unwritten.
    const double percent = std::clamp(std::round(*stored), double{kMinVolume}, double{kMaxVolume});
    if (percent == *stored) return;
    // Only picks the wording of the log: 100.4 counts as outside although it rounds to 100.
    const bool inRange = *stored >= kMinVolume && *stored <= kMaxVolume;
    ember::log("DataManager: the stored volume \"%s\" is %.15g, %s %d-%d; %d is used", key, *stored,
               inRange ? "a fraction in" : "outside", kMinVolume, kMaxVolume, static_cast<int>(percent));
    repaired[key] = static_cast<int>(percent);
}
}  // namespace

DataManager* DataManager::getInstance() {
    static DataManager* instance = [] {
        DataManager* manager = create();
        // create hands back an autoreleased object; without this extra reference the static
        // pointer would outlive it.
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
    if (!isInitialSetting()) {
        // One write for the three: a first launch cut short leaves either no flag (the next launch
        // writes the defaults again) or the flag with both volumes.
        store()->setValues({{SE, kDefaultVolume}, {BGM, kDefaultVolume}, {INITIAL_SETTING, true}});
        return;
    }
    Values repaired;
    repairVolume(BGM, repaired);
    repairVolume(SE, repaired);
    // Both repairs go out together, and a store with good volumes is not written at all.
    if (!repaired.empty()) store()->setValues(repaired);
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

// The caller keeps percent within 0-100: it is stored as given, and only initialSetting brings a
// stored value back into range.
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

// One-way: no method here sets the key back to false.
void DataManager::saveLineAt() {
    store()->setBoolForKey(LINE, true);
}

bool DataManager::isShowLineAt() const {
    return store()->getBoolForKey(LINE);
}
