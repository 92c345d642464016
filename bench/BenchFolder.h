#pragma once

#include <string>

/// A fresh, empty writable folder for one benchmark run, removed with its files at the end: on the
/// disk (the system's temporary folder) or in memory (/dev/shm, a tmpfs).
class BenchFolder {
public:
    enum class Medium { DISK, MEMORY };

    explicit BenchFolder(Medium medium = Medium::DISK);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    /// The folder, ending in '/'; "" when it could not be made.
    const std::string& path() const { return path_; }
    /// Where the folder really is, "tmpfs" or "disk", for a benchmark's label.
    std::string where() const;
    /// Removes everything in the folder but the file named keep (none for ""); the folder stays.
    void empty(const std::string& keep = "") const;

private:
    std::string path_;
};
