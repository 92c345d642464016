#include "ember/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "ember/Log.h"

namespace ember {

namespace fs = std::filesystem;

namespace {

// Absolute, lexically normal, ending in exactly one '/'.
std::string asFolder(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    std::string text = (error ? path : absolute).lexically_normal().string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

// A search folder as given: an absolute one as it is, a relative one under the root.
std::string underRoot(const std::string& root, const std::string& entry) {
    const fs::path path(entry);
    return asFolder(path.is_absolute() ? path : fs::path(root) / path);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// No folder part (and no NUL, which the disk would cut the name at): the index can answer it.
bool isPlainFileName(const std::string& name) {
    return name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

std::string defaultWritablePath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return asFolder(fs::path(dataHome) / "ember");
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return asFolder(fs::path(home) / ".local/share/ember");
    }
    std::error_code error;
    return asFolder(fs::temp_directory_path(error) / "ember");
}

template <class Container>
Container readWhole(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // In blocks: a character at a time through stream iterators cost more than the reading itself.
    Container bytes;
    char block[8192];
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.insert(bytes.end(), block, block + in.gcount());
    return bytes;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : root_(asFolder(".")) {
    rebuildSearchPaths();
}

void FileUtils::setResourceRoot(const std::string& path) {
    root_ = asFolder(path);
    rebuildSearchPaths();
}

void FileUtils::addSearchPath(const std::string& path) {
    added_.push_back(path);
    // Only the new folder: a launch adds dozens, and resolving them all again each time was most
    // of its cost.
    searchPaths_.push_back(underRoot(root_, path));
    index_.reset(searchPaths_);
}

void FileUtils::resetSearchPaths() {
    added_.clear();
    rebuildSearchPaths();
}

void FileUtils::purgeCachedEntries() {
    index_.reset(searchPaths_);
}

void FileUtils::rebuildSearchPaths() {
    searchPaths_.assign(1, root_);
    for (const std::string& entry : added_)
        searchPaths_.push_back(underRoot(root_, entry));
    index_.reset(searchPaths_);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (fs::path(name).is_absolute()) return isRegularFile(name) ? name : std::string();
    if (isPlainFileName(name)) return index_.find(name);
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isInsidePack(const std::string& name) {
    const fs::path path(name);
    if (path.is_absolute()) return false;
    for (const fs::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::string FileUtils::fullPathForResource(const std::string& name) const {
    if (isInsidePack(name)) return fullPathForFilename(name);
    log("FileUtils: the resource name \"%s\" leads outside the pack; refused", name.c_str());
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

std::string FileUtils::getWritablePath() const {
    const std::string path = writable_.empty() ? defaultWritablePath() : writable_;
    std::error_code error;
    fs::create_directories(path, error);
    if (error && path != unwritable_) {
        unwritable_ = path;  // once per folder, since every settings read asks for it
        log("FileUtils: cannot create the writable folder %s: %s", path.c_str(), error.message().c_str());
    }
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    writable_ = path.empty() ? std::string() : asFolder(path);
}

}  // namespace ember
