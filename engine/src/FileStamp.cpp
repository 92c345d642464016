/*
 * Takes a file's size and its modification and change times, so that two stamps can be compared to
 * notice a change.
 */
#include "ember/FileStamp.h"

#include <sys/stat.h>

namespace ember {

namespace {
bool same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
}  // namespace

std::optional<FileStamp> FileStamp::of(const std::string& path) {
    struct stat status {};
    // A path that can't be examined, such as a missing file, gives no stamp.
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.size_ = status.st_size;
    stamp.modified_ = status.st_mtim;
    stamp.changed_ = status.st_ctim;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
    return size_ == other.size_ && same(modified_, other.modified_) && same(changed_, other.changed_);
}

}  // namespace ember
