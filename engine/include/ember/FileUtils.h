#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ember/FolderIndex.h"

namespace ember {

/// Finds resource files through an ordered list of search folders and owns the writable folder.
/// The resource root is always the first search folder; folders are kept as absolute paths ending
/// in '/'. Lookups never throw; only a refused resource name logs. A name not found gives "".
class FileUtils {
public:
    static FileUtils* getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    /// The folder that relative search folders live under (default: the working folder at first use).
    /// Folders added earlier stay in the list and are resolved again under the new root.
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return root_; }

    /// Appends a folder at the end of the list; a relative one resolves under the root.
    /// A folder that does not exist is kept and skipped at lookup.
    void addSearchPath(const std::string& path);
    /// The root followed by the added folders, in lookup order.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    /// Drops the added folders; the root stays.
    void resetSearchPaths();
    /// Forgets what the index of the folders holds, for one who changes the pack under a running game:
    /// the next look-up lists the folders again.
    void purgeCachedEntries();

    /// An existing absolute path resolves to itself; any other name resolves in the first search
    /// folder that holds it as a regular file. "" when it is found nowhere. A plain file name is
    /// looked up in an index of the folders, listed when first needed after they change: a file
    /// removed since is noticed, one made in a search folder since is seen once they are set again.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    /// A name the pack's own files give (a scene file, a picture, a particle definition) stays inside
    /// the search folders: relative, with no ".." part.
    static bool isInsidePack(const std::string& name);
    /// fullPathForFilename for such a name; one that is not inside the pack is refused with a log
    /// line and gives "".
    std::string fullPathForResource(const std::string& name) const;
    /// The whole file, resolved as above; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;

    /// The folder for saved data, ending in '/', created when missing. Default:
    /// $XDG_DATA_HOME/ember/ (or ~/.local/share/ember/); setWritablePath("") restores it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    FileUtils();
    void rebuildSearchPaths();

    std::string root_;
    std::string writable_;
    mutable std::string unwritable_;        // the last folder that could not be created, reported once
    std::vector<std::string> added_;        // as given, so a new root re-resolves them
    std::vector<std::string> searchPaths_;  // resolved, root first
    mutable FolderIndex index_;             // of searchPaths_
};

}  // namespace ember
