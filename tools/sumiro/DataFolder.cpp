#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sumiro {

namespace fs = std::filesystem;

namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool emptyFolder(const fs::path& folder, std::error_code& failure) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (entry.path().filename() == DataFolder::MARKER) continue;
        fs::remove_all(entry.path(), failure);
        if (failure) return false;
    }
    return !failure;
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
    if (failure || !fs::is_directory(folder)) {
        error = "cannot create the data folder " + folder.string() + ": " + failure.message();
        return "";
    }
    if (!fs::exists(folder / MARKER)) {
        if (!fs::is_empty(folder, failure)) {
            if (fresh) {
                error = "not emptying " + folder.string() + ": it holds files but no " + MARKER +
                        " marker, so sumiro did not make it";
                return "";
            }
        } else {
            std::ofstream(folder / MARKER) << "writable folder of the sumiro console player\n";
        }
    }
    if (fresh && !emptyFolder(folder, failure)) {
        error = "cannot empty " + folder.string() + ": " + failure.message();
        return "";
    }
    std::string result = folder.string();
    if (result.back() != '/') result += '/';
    return result;
}

}  // namespace sumiro
