#include "ember/Settings.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ember/FileStats.h"
#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/Log.h"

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
    loadedFrom_ = getFilePath();
    std::error_code error;
    if (!std::filesystem::exists(loadedFrom_, error)) return;
    const Json stored = Json::parse(FileUtils::getInstance()->getStringFromFile(loadedFrom_), nullptr, false);
    if (!stored.is_object()) {
        log("Settings: %s is damaged; starting with an empty store", loadedFrom_.c_str());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        int number = 0;
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else if (JsonInput::toInt(value, number)) {
            values_[key] = number;
        } else {
            log("Settings: %s: key \"%s\" holds neither a bool nor an int; ignored", loadedFrom_.c_str(),
                key.c_str());
        }
    }
}

void Settings::save() const {
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&stored, &entry](auto typed) { stored[entry.first] = typed; }, entry.second);
    }
    const std::string temporary = loadedFrom_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << stored.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        if (!out.flush()) {
            log("Settings: cannot write %s", temporary.c_str());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, loadedFrom_, error);
    if (error) {
        log("Settings: cannot replace %s: %s", loadedFrom_.c_str(), error.message().c_str());
        return;
    }
    FileStats::countSave();
}

}  // namespace ember
