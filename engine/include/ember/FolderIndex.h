#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace ember {

/// What an ordered list of folders holds, so that a name is found without asking the disk once
/// per folder. Each folder is listed once and watched; a file made, removed or renamed in one of
/// them lists them all again at the next look-up. A folder that cannot be watched or listed
/// (missing, or holding links whose target may change unseen) is asked on each look-up instead.
/// The watch lives as long as the index: a process that used it waits some milliseconds at its
/// end while the kernel lets go of it.
class FolderIndex {
public:
    FolderIndex() = default;
    ~FolderIndex();
    FolderIndex(const FolderIndex&) = delete;
    FolderIndex& operator=(const FolderIndex&) = delete;

    /// Forgets the folders; the next look-up lists and watches these (absolute, ending in '/').
    void reset(const std::vector<std::string>& folders);
    /// The first folder's path + name where name is a regular file, or "". The name is one plain
    /// file name: no '/' in it.
    std::string find(const std::string& name);

private:
    /// Lists and watches every folder again.
    void rebuild();
    /// Drains the watch; true when anything changed in a watched folder.
    bool changed();
    /// Watches and lists one folder; false when it must be asked on each look-up instead.
    bool indexFolder(std::size_t slot);

    std::vector<std::string> folders_;
    std::vector<bool> listed_;                            // per folder: held in first_, else asked
    std::unordered_map<std::string, std::size_t> first_;  // name -> first listed folder holding it
    int watch_ = -1;
    bool stale_ = true;
};

}  // namespace ember
