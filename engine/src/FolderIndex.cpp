/*
 * Finds the first folder, in the given order, that holds a named file, answering mostly from a
 * name-to-slot map. reset() only marks the map stale, and the next find() rebuilds it. Folders
 * that could not be listed in full stay out of the map and are probed on disk at each lookup, so
 * the folder order still decides.
 */
#include "ember/FolderIndex.h"

#include <filesystem>
#include <system_error>

namespace ember {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

void FolderIndex::reset(const std::vector<std::string>& folders) {
    folders_ = folders;
    stale_ = true;
}

std::string FolderIndex::find(const std::string& name) {
    if (stale_) rebuild();
    std::string found = lookUp(name);
    // A listed file that has gone since (removed or renamed): list again, once.
    if (found.empty() || isRegularFile(found)) return found;
    rebuild();
    return lookUp(name);
}

std::string FolderIndex::lookUp(const std::string& name) const {
    const auto hit = first_.find(name);
    // Only unlisted folders ahead of the indexed hit can beat it: with a hit in slot 2, slots 0
    // and 1 are probed if unlisted.
    const std::size_t limit = hit == first_.end() ? folders_.size() : hit->second;
    for (std::size_t slot = 0; slot < limit; ++slot) {
        if (listed_[slot]) continue;
        std::string candidate = folders_[slot] + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return hit == first_.end() ? std::string() : folders_[hit->second] + name;
}

void FolderIndex::rebuild() {
    first_.clear();
    listed_.assign(folders_.size(), false);
    for (std::size_t slot = 0; slot < folders_.size(); ++slot)
        listed_[slot] = indexFolder(slot);
    stale_ = false;
}

bool FolderIndex::indexFolder(std::size_t slot) {
    std::error_code error;
    // Gathered first, so that a listing given up halfway leaves nothing in the map.
    std::vector<std::string> files;
    for (fs::directory_iterator it(folders_[slot], error), end; !error && it != end; it.increment(error)) {
        if (it->is_symlink(error)) return false;
        if (it->is_regular_file(error)) files.push_back(it->path().filename().string());
    }
    if (error) return false;
    // try_emplace keeps the earlier slot when two folders hold the same name.
    for (std::string& file : files)
        first_.try_emplace(std::move(file), slot);
    return true;
}

}  // namespace ember
