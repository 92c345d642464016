#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace ember {

/// What an ordered list of folders holds, so that a name is found without asking the disk once
/// per folder. The folders are listed once, at the first look-up after reset; the pack does not
/// change while the game runs, so a file made in a listed folder later is seen only once the list
/// of folders is set again. A name found is confirmed with one look at the disk: when its file has
/// gone, the folders are listed again. A folder that cannot be listed, or holds links whose target
/// may change unseen, is asked on each look-up instead.
class FolderIndex {
public:
    /// Forgets the folders; the next look-up lists these (absolute, ending in '/').
    void reset(const std::vector<std::string>& folders);
    /// The first folder's path + name where name is a regular file, or "". The name is one plain
    /// file name: no '/' in it.
    std::string find(const std::string& name);

private:
    /// The answer from the folders as listed, with the folders that are asked each time.
    std::string lookUp(const std::string& name) const;
    /// Lists every folder again.
    void rebuild();
    /// Lists one folder; false when it must be asked on each look-up instead.
    bool indexFolder(std::size_t slot);

    std::vector<std::string> folders_;
    std::vector<bool> listed_;                            // per folder: held in first_, else asked
    std::unordered_map<std::string, std::size_t> first_;  // name -> first listed folder holding it
    bool stale_ = true;
};

}  // namespace ember
