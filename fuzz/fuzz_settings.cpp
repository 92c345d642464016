// Feeds arbitrary bytes to the game as its stored settings ("settings.json") at start: the
// first-run defaults are written when missing, every setting is read, a volume is changed, and
// the game starts again from what it stored.
//
// What must hold: after the first-run step the flag is set and both volumes are whole percents in
// 0-100; every key reads the same after the store was saved and read again, so a save never
// changes what the settings were.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "Manager/DataManager.h"
#include "ScratchFolder.h"
#include "SilentLog.h"
#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/Settings.h"

namespace {

using fuzz::check;

const ScratchFolder& dataFolder() {
    static const ScratchFolder folder("sumiro-fuzz-settings");
    return folder;
}

// The keys the game uses and those the stored file names.
std::set<std::string> keysOf(std::string_view stored) {
    std::set<std::string> keys{DataManager::INITIAL_SETTING, DataManager::BGM,         DataManager::SE,
                               DataManager::BACKGROUND_AT,   DataManager::RECOVERY_AT, DataManager::LINE};
    const auto document = ember::JsonInput::Json::parse(stored, nullptr, false);
    if (!document.is_object()) return keys;
    for (const auto& [key, value] : document.items())
        keys.insert(key);
    return keys;
}

// What every key reads as, both as a flag and as a number.
std::vector<std::string> readings(const std::set<std::string>& keys) {
    auto* settings = ember::Settings::getInstance();
    std::vector<std::string> read;
    for (const auto& key : keys) {
        read.push_back(key + (settings->getBoolForKey(key) ? " on " : " off ") +
                       std::to_string(settings->getIntegerForKey(key)));
    }
    return read;
}

bool isWholePercent(const char* key) {
    const std::optional<double> stored = ember::Settings::getInstance()->getNumberForKey(key);
    return stored && *stored >= 0 && *stored <= 100 && *stored == static_cast<int>(*stored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    ember::FileUtils::getInstance()->setWritablePath(dataFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view stored(reinterpret_cast<const char*>(data), size);
    dataFolder().clear();
    dataFolder().write(ember::Settings::FILE_NAME, stored);
    auto* settings = ember::Settings::getInstance();
    settings->reload();

    auto* manager = DataManager::getInstance();
    manager->initialSetting();
    check(manager->isInitialSetting() && isWholePercent(DataManager::BGM) && isWholePercent(DataManager::SE));
    manager->saveSeVolume(manager->getSeVolume() / 2);
    manager->saveBgmVolume(manager->getBgmVolume());
    const auto keys = keysOf(stored);
    const auto before = readings(keys);

    settings->reload();
    check(readings(keys) == before);
    return 0;
}
