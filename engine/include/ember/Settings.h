#pragma once

#include <map>
#include <string>
#include <variant>

namespace ember {

/// The persistent key-value store. Values live in memory and in "settings.json" in the writable
/// folder; every set replaces that file whole and flushes it to the disk (SafeFile), so a kill leaves
/// either the old or the new store, never half of one. The file is read at first use and again
/// when the writable folder has changed. A damaged file is logged, kept aside as
/// "settings.json.damaged" and replaced by what of it could be read; one that cannot be kept aside
/// is never written over.
class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    static Settings* getInstance();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// A missing key reads as false or 0; an int key read as bool is true when not 0.
    bool getBoolForKey(const std::string& key);
    int getIntegerForKey(const std::string& key);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);

    /// Forgets the memory and reads the file again, as a new process would.
    void reload();
    /// Drops every key and the file.
    void clear();
    /// Where the store is kept now.
    std::string getFilePath() const;

private:
    using Value = std::variant<bool, int>;

    Settings() = default;
    void ensureLoaded();
    void load();
    // Reads the file's keys into memory; false when anything in it was refused.
    bool readValues(const std::string& text);
    // Moves a damaged file aside and stores what could be read; if it cannot move, saving stops.
    void keepDamagedFileAside();
    void save();
    void set(const std::string& key, Value value);

    std::map<std::string, Value> values_;
    std::string loadedFrom_;
    bool saveBlocked_ = false;  // the file on disk is damaged and could not be kept aside
};

}  // namespace ember
