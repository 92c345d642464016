#pragma once

#include <string>

namespace sumiro {

/// The player's writable folder: where it lives by default and how it is made ready.
///
/// A folder the player makes (or finds empty) gets a marker file, and only a folder with the
/// marker is ever used or emptied, so a mistyped --data never writes into somebody's files.
class DataFolder {
public:
    /// The marker file's name inside the folder.
    static constexpr const char* MARKER = ".sumiro-data";

    /// $XDG_DATA_HOME/sumiro, else $HOME/.local/share/sumiro, else ./sumiro-data.
    static std::string defaultPath();

    /// Creates the folder (and its parents) when missing; with fresh, empties it first. A folder
    /// that holds files but no marker is refused. Returns the path ending in '/', or "" with the
    /// reason in error.
    static std::string prepare(const std::string& path, bool fresh, std::string& error);
};

}  // namespace sumiro
