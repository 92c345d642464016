#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "ember/Types.h"

namespace ember {

/// The pack's list of pictures. No picture files exist; "res/pictures.json", found through the
/// search paths, gives each picture name its natural size and a flat colour:
///   {"pictures": {"name.png": {"size": [w, h], "color": "#rrggbb"}}}
/// "color" is optional (white). A name is looked up as given, then by its last path component,
/// so "res/kfqq.png" finds "kfqq.png". The file is read at first use and at reload().
class PictureManifest {
public:
    static constexpr const char* FILE_NAME = "res/pictures.json";

    static PictureManifest* getInstance();

    PictureManifest(const PictureManifest&) = delete;
    PictureManifest& operator=(const PictureManifest&) = delete;

    /// The natural size; (0, 0) and one log line per name when the manifest lacks it.
    Size sizeOf(const std::string& name);
    /// The flat colour; white when the manifest lacks the name (sizeOf reports it).
    Color3B colorOf(const std::string& name);
    bool contains(const std::string& name);
    /// Reads the manifest again and forgets which missing names were reported.
    void reload();

private:
    struct Entry {
        Size size;
        Color3B color = Color3B::WHITE;
    };

    PictureManifest() = default;
    const Entry* find(const std::string& name);
    void load();

    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string> reported_;
    bool loaded_ = false;
};

}  // namespace ember
