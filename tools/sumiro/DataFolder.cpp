/*
 * Chooses and readies the folder the player writes to. prepare makes the path absolute, creates
 * what is missing, lets claim check or place the marker, and only then empties the folder if
 * asked. That order keeps a folder with files but no marker from being emptied. An empty result
 * means failure, with the reason in error.
 */
#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace sumiro {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to the caller, so defaultPath passes over both.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

/// Removes everything in the folder but the marker.
bool emptyFolder(const fs::path& folder, std::error_code& failure) {
    // Collected before anything is removed, because it is unspecified whether a directory iterator
    // notices changes made during the walk.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, failure); !failure && it != fs::directory_iterator();
         it.increment(failure)) {
        // Sparing the marker lets claim recognise the folder next time, even if emptying it
        // stopped halfway.
        if (it->path().filename() != DataFolder::MARKER) entries.push_back(it->path());
    }
    for (const fs::path& entry : entries) {
        // Stops at the first failure; a later removal that succeeded would clear the error code
        // and hide it.
        if (!failure) fs::remove_all(entry, failure);
    }
    return !failure;
}

/// Makes sure the folder is the player's: it holds the marker, or it is empty and gets one now.
/// Returns why not, or "".
std::string claim(const fs::path& folder) {
    std::error_code failure;
    if (fs::exists(folder / DataFolder::MARKER, failure)) return "";
    // Asked only if the marker test gave no error, so failure still holds the first reason.
    const bool empty = !failure && fs::is_empty(folder, failure);
    if (failure) return "cannot read the data folder " + folder.string() + ": " + failure.message();
    if (!empty) {
        return "not using " + folder.string() + ": it holds files but no " + DataFolder::MARKER +
               " marker, so sumiro did not make it (give a new or empty folder)";
    }
    std::ofstream marker(folder / DataFolder::MARKER);
    marker << "writable folder of the sumiro console player\n";
    return marker ? "" : "cannot write in the data folder " + folder.string();
}

}  // namespace

std::string DataFolder::defaultPath() {
    if (const std::string xdg = fromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/sumiro";
    if (const std::string home = fromEnvironment("HOME"); !home.empty()) return home + "/.local/share/sumiro";
    return "sumiro-data";
}

std::string DataFolder::prepare(const std::string& path, bool fresh, std::string& error) {
    std::error_code failure;
    const fs::path folder =
        fs::absolute(path.empty() ? fs::path(".") : fs::path(path), failure).lexically_normal();
    if (!failure) fs::create_directories(folder, failure);
    if (failure || !fs::is_directory(folder, failure)) {
        error = "cannot create the data folder " + folder.string() + ": " +
                (failure ? failure.message() : "a file has that name");
        return "";
    }
    error = claim(folder);
    if (!error.empty()) return "";
    if (fresh && !emptyFolder(folder, failure)) {
        error = "cannot empty " + folder.string() + ": " + failure.message();
        return "";
    }
    std::string result = folder.string();
    // An absolute path is not empty, so back() has a character to read. A path that already ends
    // in a slash gets no second one.
    if (result.back() != '/') result += '/';
    return result;
}

}  // namespace sumiro
