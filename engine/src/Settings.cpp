/*
 * Keeps a map of bools, ints and doubles in memory and mirrors it to one JSON file. Getters and
 * setters first call ensureLoaded, which loads the file when the path in use has changed; setters
 * then rewrite the whole file. A file that can't be read in full is kept aside before anything is
 * written in its place, and if that fails saveBlocked_ stops saves until the next load or clear.
 */
#include "ember/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/Log.h"
#include "ember/SafeFile.h"

namespace ember {

using Json = JsonInput::Json;

namespace {
// Far above any store the game writes (a few keys), so a planted giant file costs no memory.
constexpr std::size_t kMaxStoreBytes = 64 * 1024;

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamp comes before the cast,
// because casting a double outside the int range is undefined behaviour.
int nearestInt(double number) {
    return static_cast<int>(
        std::clamp(std::round(number), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
}  // namespace

Settings* Settings::getInstance() {
    static Settings instance;
    return &instance;
}

std::string Settings::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + FILE_NAME;
}

bool Settings::getBoolForKey(const std::string& key) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    return std::visit([](auto value) { return value != 0; }, found->second);
}

int Settings::getIntegerForKey(const std::string& key) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end()) return 0;
    const Value& value = found->second;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* number = std::get_if<int>(&value)) return *number;
    return nearestInt(std::get<double>(value));
}

// A stored bool counts as no number here, whereas getIntegerForKey turns it into 1 or 0.
std::optional<double> Settings::getNumberForKey(const std::string& key) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end() || std::holds_alternative<bool>(found->second)) return std::nullopt;
    return std::visit([](auto value) { return static_cast<double>(value); }, found->second);
}

void Settings::setBoolForKey(const std::string& key, bool value) {
    setValues({{key, value}});
}

void Settings::setIntegerForKey(const std::string& key, int value) {
    setValues({{key, value}});
}

void Settings::setValues(const std::map<std::string, Value>& values) {
    // Must come before the merge: save writes the whole map, so keys already on disk would be lost
    // if they weren't loaded first.
    ensureLoaded();
    for (const auto& [key, value] : values)
        values_[key] = value;
    save();
}

void Settings::reload() {
    load();
}

void Settings::clear() {
    values_.clear();
    saveBlocked_ = false;
    // Marks the empty store as loaded, so the next access doesn't read the file again even if the
    // removal fails.
    loadedFrom_ = getFilePath();
    std::error_code error;
    std::filesystem::remove(loadedFrom_, error);
}

void Settings::ensureLoaded() {
    if (loadedFrom_ != getFilePath()) load();
}

void Settings::load() {
    values_.clear();
    saveBlocked_ = false;
    loadedFrom_ = getFilePath();
    SafeFile::removeStaleTemporaries(loadedFrom_);
    const SafeFile::Read stored = SafeFile::read(loadedFrom_, kMaxStoreBytes);
    if (stored.found == SafeFile::Found::NOTHING) return;
    if (stored.found == SafeFile::Found::UNREADABLE) {
        log("Settings: %s cannot be read (%s); starting with an empty store", loadedFrom_.c_str(),
            stored.error.c_str());
        keepDamagedFileAside();
        return;
    }
    if (!readValues(stored.bytes)) keepDamagedFileAside();
}

bool Settings::readValues(const std::string& text) {
    // With exceptions off, a syntax error gives a discarded value, which is_object() rejects just
    // like an array or a bare number.
    const Json stored = Json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        log("Settings: %s is damaged; starting with an empty store", loadedFrom_.c_str());
        return false;
    }
    bool whole = true;
    for (const auto& [key, value] : stored.items()) {
        int number = 0;
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (JsonInput::toInt(value, number)) {
            values_[key] = number;
        } else if (value.is_number()) {
            values_[key] = value.get<double>();  // kept as it is: the game decides what it means
        } else {
            log("Settings: %s: key \"%s\" holds neither a bool nor a number; ignored", loadedFrom_.c_str(),
                key.c_str());
            // Reading goes on, so {"a": 1, "b": "x"} still yields a; the false result makes load
            // keep the file aside and save what was read.
            whole = false;
        }
    }
    return whole;
}

void Settings::keepDamagedFileAside() {
    std::string error;
    const std::string aside = SafeFile::keepAside(loadedFrom_, error);
    if (aside.empty()) {
        saveBlocked_ = true;
        log("Settings: %s could not be kept aside (%s); it is not written over", loadedFrom_.c_str(),
            error.c_str());
        return;
    }
    log("Settings: the damaged %s is kept as %s", loadedFrom_.c_str(), aside.c_str());
    if (!values_.empty()) save();  // what could be read becomes the store on disk
}

void Settings::save() {
    if (saveBlocked_) {
        log("Settings: not saved; %s is a damaged file that could not be kept aside", loadedFrom_.c_str());
        return;
    }
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&stored, &entry](auto typed) { stored[entry.first] = typed; }, entry.second);
    }
    // The replace handler puts U+FFFD in place of invalid UTF-8 in a key, where the default
    // handler would throw.
    const std::string text = stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::string error = SafeFile::replace(loadedFrom_, text, true);
    if (!error.empty()) log("Settings: cannot replace %s: %s", loadedFrom_.c_str(), error.c_str());
}

}  // namespace ember
