#pragma once

#include <map>
#include <optional>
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

    /// A stored value: a flag, an int, or a number of the file that is not an int (1e10, 50.5).
    using Value = std::variant<bool, int, double>;

    static Settings* getInstance();

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// A missing key reads as false or 0; a number read as bool is true when not 0; a number that
    /// is not an int reads as the nearest int.
    bool getBoolForKey(const std::string& key);
    int getIntegerForKey(const std::string& key);
    /// The number under the key as stored, an int or not; none when the key is missing or a flag.
    std::optional<double> getNumberForKey(const std::string& key);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    /// Sets every key of the map with one replacement of the file: a kill leaves all or none.
    void setValues(const std::map<std::string, Value>& values);

    /// Forgets the memory and reads the file again, as a new process would.
    void reload();
    /// Drops every key and the file.
    void clear();
    /// Where the store is kept now.
    std::string getFilePath() const;

private:
    Settings() = default;
    void ensureLoaded();
    void load();
    // Reads the file's keys into memory; false when anything in it was refused.
    bool readValues(const std::string& text);
    // Moves a damaged file aside and stores what could be read; if it cannot move, saving stops.
    void keepDamagedFileAside();
    void save();

    std::map<std::string, Value> values_;
    std::string loadedFrom_;
    bool saveBlocked_ = false;  // the file on disk is damaged and could not be kept aside
};

}  // namespace ember
