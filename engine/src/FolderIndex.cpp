#include "ember/FolderIndex.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace ember {

namespace fs = std::filesystem;

namespace {

// Whatever can change which names a folder holds, or the folder itself.
constexpr std::uint32_t WATCHED =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

FolderIndex::~FolderIndex() {
    if (watch_ >= 0) close(watch_);
}

void FolderIndex::reset(const std::vector<std::string>& folders) {
    folders_ = folders;
    stale_ = true;
}

std::string FolderIndex::find(const std::string& name) {
    if (changed() || stale_) rebuild();
    const auto hit = first_.find(name);
    const std::size_t limit = hit == first_.end() ? folders_.size() : hit->second;
    for (std::size_t slot = 0; slot < limit; ++slot) {
        if (listed_[slot]) continue;
        std::string candidate = folders_[slot] + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return hit == first_.end() ? std::string() : folders_[hit->second] + name;
}

void FolderIndex::rebuild() {
    // One watch for the process: closing one waits for the kernel to let go of its marks, many
    // milliseconds. A folder watched already keeps its mark; one no longer listed only costs a
    // spare rebuild when it changes.
    if (watch_ < 0) watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    changed();
    first_.clear();
    listed_.assign(folders_.size(), false);
    for (std::size_t slot = 0; slot < folders_.size(); ++slot)
        listed_[slot] = indexFolder(slot);
    stale_ = false;
}

bool FolderIndex::changed() {
    if (watch_ < 0) return false;
    alignas(inotify_event) char events[4096];
    bool any = false;
    while (read(watch_, events, sizeof events) > 0)
        any = true;
    return any;
}

bool FolderIndex::indexFolder(std::size_t slot) {
    const std::string& folder = folders_[slot];
    // Watched before it is listed, so a change made while listing is seen at the next look-up.
    if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), WATCHED) < 0) return false;
    std::error_code error;
    std::vector<std::string> files;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_symlink(error)) return false;
        if (it->is_regular_file(error)) files.push_back(it->path().filename().string());
    }
    if (error) return false;
    for (std::string& file : files)
        first_.try_emplace(std::move(file), slot);
    return true;
}

}  // namespace ember
