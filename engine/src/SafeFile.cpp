#include "ember/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ember/FileStats.h"
#include "ember/Log.h"

namespace ember {

namespace fs = std::filesystem;

namespace {

// Every temporary file of a path is named so, followed by the unique part that mkstemp fills in.
const std::string TEMPORARY_SUFFIX = ".tmp-";
const std::string UNIQUE_PART = "XXXXXX";
const char* const ASIDE_SUFFIX = ".damaged";
constexpr int MAX_ASIDE_COPIES = 10000;

std::string lastError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

std::string tooLarge(std::size_t maxBytes) {
    return "it holds more than " + std::to_string(maxBytes) + " bytes";
}

// Reads to the end, but never more than one byte past maxBytes.
std::string readAll(int fd, std::size_t maxBytes, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const std::size_t left = maxBytes - bytes.size();
        const ssize_t got = ::read(fd, buffer, left < sizeof buffer ? left + 1 : sizeof buffer);
        if (got == 0) return "";
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            if (bytes.size() > maxBytes) return tooLarge(maxBytes);
        } else if (errno != EINTR) {
            return lastError("read");
        }
    }
}

// Why the opened file cannot be read as a saved file, or "" with its bytes.
std::string readRegularFile(int fd, std::size_t maxBytes, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return lastError("stat");
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge(maxBytes);
    return readAll(fd, maxBytes, bytes);
}

// A name that SafeFile::replace gives its temporary files: the prefix and then the unique part.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + UNIQUE_PART.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR) return lastError("write");
        if (written == 0) return "write: nothing written";
        if (written > 0) done += static_cast<std::size_t>(written);
    }
    return "";
}

// Makes a rename inside the folder durable; "" or what failed.
std::string syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError("open folder");
    FileStats::countSync();
    std::string error = ::fsync(fd) == 0 ? "" : lastError("fsync folder");
    ::close(fd);
    return error;
}

std::string folderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Renames without replacing anything at the target; false with errno EEXIST when it is taken.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

SafeFile::Read SafeFile::read(const std::string& path, std::size_t maxBytes) {
    Read result;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer: the launch would hang.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.found = Found::UNREADABLE;
        result.error = errno == ELOOP ? "it is a link" : lastError("open");
        return result;
    }
    result.error = readRegularFile(fd, maxBytes, result.bytes);
    ::close(fd);
    result.found = result.error.empty() ? Found::BYTES : Found::UNREADABLE;
    if (!result.error.empty()) result.bytes.clear();
    return result;
}

std::string SafeFile::replace(const std::string& path, const std::string& bytes, bool sync) {
    std::string pattern = path + TEMPORARY_SUFFIX + UNIQUE_PART;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkostemp creates the file with O_EXCL: a planted link or file at the name makes it pick another.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return lastError("create temporary file");
    const std::string temporary(name.data());
    std::string error = writeAll(fd, bytes);
    if (error.empty() && sync) {
        FileStats::countSync();
        if (::fsync(fd) != 0) error = lastError("fsync");
    }
    if (::close(fd) != 0 && error.empty()) error = lastError("close");
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError("rename");
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    FileStats::countSave();
    const std::string folderError = sync ? syncFolder(folderOf(path)) : "";
    if (!folderError.empty()) log("SafeFile: replaced %s but %s", path.c_str(), folderError.c_str());
    return "";
}

void SafeFile::removeStaleTemporaries(const std::string& path) {
    const std::string prefix = fs::path(path).filename().string() + TEMPORARY_SUFFIX;
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(path), error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isTemporaryName(entry->path().filename().string(), prefix)) continue;
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::directory) continue;  // not one of ours
        if (::unlink(entry->path().c_str()) == 0) {
            log("SafeFile: removed %s, left by a save that was cut short", entry->path().c_str());
        }
    }
}

std::string SafeFile::keepAside(const std::string& path, std::string& error) {
    for (int n = 1; n <= MAX_ASIDE_COPIES; ++n) {
        const std::string aside = path + ASIDE_SUFFIX + (n == 1 ? "" : "-" + std::to_string(n));
        if (renameNoReplace(path, aside)) return aside;
        if (errno != EEXIST) {
            error = lastError("rename");
            return "";
        }
    }
    error = "no free name for a copy kept aside";
    return "";
}

}  // namespace ember
