#pragma once

#include <map>
#include <string>
#include <string_view>

/// A folder of its own in a temporary folder for what one fuzz target writes at
/// run time; made at construction and removed at exit, so nothing lands in the work tree.
class ScratchFolder {
public:
    /// Makes "<tmp>/<prefix>-XXXXXX"; aborts when it cannot, since no input could run.
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder, ending in '/'.
    const std::string& path() const { return path_; }
    /// Writes the bytes to a file of the folder (subfolders are made as needed).
    void write(const std::string& name, std::string_view bytes) const;
    /// The bytes of a file of the folder; "" when it is missing.
    std::string read(const std::string& name) const;
    /// The bytes of every regular file directly in the folder, by name.
    std::map<std::string, std::string> files() const;
    /// Removes everything in the folder; the folder stays.
    void clear() const;

private:
    std::string path_;
};
