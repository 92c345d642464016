#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace ember {

/// Whole-file reads, replacements and keep-asides in the writable folder that survive a kill at any
/// instant and trust nothing planted there: nothing is read or written through a link, no write
/// reuses a file it did not make, and no copy kept aside is ever overwritten.
class SafeFile {
public:
    /// What a read found at the path.
    enum class Found { NOTHING, BYTES, UNREADABLE };

    /// The result of read: the bytes when found, else for UNREADABLE what failed.
    struct Read {
        Found found = Found::NOTHING;
        std::string bytes;
        std::string error;
    };

    /// The whole file, when it holds at most maxBytes. A link, anything but a regular file (a folder,
    /// a FIFO: opened without waiting for a writer), a file that fails to open or read, or one that
    /// holds more than maxBytes (of which at most maxBytes + 1 are read) is UNREADABLE.
    static Read read(const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    /// Replaces the file with the bytes: they go to a new temporary file beside it (a unique name,
    /// created exclusively), flushed to the disk when sync is set, which is renamed over the path;
    /// then the folder is flushed. "" on success, else what failed, and the earlier file is whole.
    static std::string replace(const std::string& path, const std::string& bytes, bool sync);

    /// Removes the temporary files beside the path that a replace cut short left behind: only names of
    /// its own pattern, the path + ".tmp-" and six letters or digits.
    static void removeStaleTemporaries(const std::string& path);

    /// Moves the file to path + ".damaged", or to ".damaged-2", "-3", ... when that is taken, never
    /// over an existing file. The new path, or "" with what failed in error.
    static std::string keepAside(const std::string& path, std::string& error);
};

}  // namespace ember
