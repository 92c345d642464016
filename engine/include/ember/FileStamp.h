#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>

namespace ember {

/// One state of a file on disk: what a write, a rename over it or a change of its permissions
/// changes (inode, size, modification and status change times).
class FileStamp {
public:
    /// The file's stamp now; nullopt when it cannot be looked at.
    static std::optional<FileStamp> of(const std::string& path);

    std::size_t size() const { return static_cast<std::size_t>(size_); }
    /// Whether the last change is more than `seconds` in the past. A file changed more recently can
    /// change again within the same tick of the disk's clock and keep its stamp.
    bool settled(int seconds) const;
    bool operator==(const FileStamp& other) const;

private:
    FileStamp() = default;

    ino_t inode_ = 0;
    off_t size_ = 0;
    timespec modified_{};
    timespec changed_{};
};

}  // namespace ember
