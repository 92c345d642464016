/*
 * Creates a uniquely named folder and deletes it again with the object. An empty path_ marks a
 * failed creation, and the methods then do nothing or answer "nowhere".
 */
#include "BenchFolder.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path baseFor(BenchFolder::Medium medium) {
    return medium == BenchFolder::Medium::MEMORY ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
}
}  // namespace

BenchFolder::BenchFolder(Medium medium) {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string pattern = (baseFor(medium) / "sumiro-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

BenchFolder::~BenchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string BenchFolder::where() const {
    struct statfs info {};
    if (path_.empty() || ::statfs(path_.c_str(), &info) != 0) return "nowhere";
    // Asks the file system itself, since the temporary folder may be a tmpfs too.
    return info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC ? "tmpfs" : "disk";
}

void BenchFolder::empty(const std::string& keep) const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
        // An empty keep equals no entry's name.
        if (entry.path().filename() != keep) std::filesystem::remove_all(entry.path(), ignored);
    }
}
