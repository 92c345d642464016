#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>

namespace ember {

/// One state of a file on disk: what a write, a rename over it or a change of its permissions
/// changes (size, modification and status change times). Two writes in one tick of the
/// disk's clock differ only where the system stamps a file changed after it was looked at with
/// a finer time, as Linux does since 6.13.
class FileStamp {
public:
    /// The file's stamp now; nullopt when it cannot be looked at.
    static std::optional<FileStamp> of(const std::string& path);

    /// The file's size in bytes.
    std::size_t size() const { return static_cast<std::size_t>(size_); }
    /// The same state: no write, rename or permission change came between the two.
    bool operator==(const FileStamp& other) const;

private:
    FileStamp() = default;

    off_t size_ = 0;
    timespec modified_{};
    timespec changed_{};
};

}  // namespace ember
