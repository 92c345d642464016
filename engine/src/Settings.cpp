#include "ember/Settings.h"

#include <filesystem>
#include <system_error>

#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/Log.h"
#include "ember/SafeFile.h"

namespace ember {

using Json = JsonInput::Json;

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
    return std::visit([](auto value) { return static_cast<int>(value); }, found->second);
}

void Settings::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}

void Settings::setIntegerForKey(const std::string& key, int value) {
    set(key, value);
}

void Settings::reload() {
    load();
}

void Settings::clear() {
    values_.clear();
    saveBlocked_ = false;
    loadedFrom_ = getFilePath();
    std::error_code error;
    std::filesystem::remove(loadedFrom_, error);
}

void Settings::set(const std::string& key, Value value) {
    ensureLoaded();
    values_[key] = value;
    save();
}

void Settings::ensureLoaded() {
    if (loadedFrom_ != getFilePath()) load();
}

void Settings::load() {
    values_.clear();
    saveBlocked_ = false;
    loadedFrom_ = getFilePath();
    SafeFile::removeStaleTemporaries(loadedFrom_);
    const SafeFile::Read stored = SafeFile::read(loadedFrom_);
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
        } else {
            log("Settings: %s: key \"%s\" holds neither a bool nor an int; ignored", loadedFrom_.c_str(),
                key.c_str());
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
    const std::string text = stored.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const std::string error = SafeFile::replace(loadedFrom_, text, true);
    if (!error.empty()) log("Settings: cannot replace %s: %s", loadedFrom_.c_str(), error.c_str());
}

}  // namespace ember
