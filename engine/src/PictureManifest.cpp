/*
 * Answers what size and color a picture has from a JSON file that is loaded at the first question.
 * All questions go through one lookup, which tries the name as given and then its last path part.
 * Bad entries are logged and left out, and an unusable file leaves the table empty, so callers get
 * default answers instead of errors.
 */
#include "ember/PictureManifest.h"

#include <charconv>

#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/Log.h"

namespace ember {

namespace {

using Json = JsonInput::Json;

bool toColor(const Json& value, Color3B& out) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    // Parsing stops at a character that is not hexadecimal: "#12345g" reads five digits, and the
    // check of end refuses it.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // Each cast keeps the low byte: for #1a2b3c, rgb >> 8 is 0x1a2b and the green part is 0x2b.
    out = Color3B(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
    return true;
}

// The color is optional and keeps its earlier value when absent. After a failure the outputs may
// be half written, so load drops the whole entry.
bool toEntry(const Json& value, Size& size, Color3B& color) {
    if (!value.is_object() || !value.contains("size")) return false;
    if (!JsonInput::toPair(value["size"], size.width, size.height)) return false;
    if (size.width < 0 || size.height < 0) return false;
    return !value.contains("color") || toColor(value["color"], color);
}

std::string baseName(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

PictureManifest* PictureManifest::getInstance() {
    static PictureManifest instance;
    return &instance;
}

Size PictureManifest::sizeOf(const std::string& name) {
    if (const Entry* entry = find(name)) return entry->size;
    // insert reports true only for a new name, so a missing picture is logged once, not at every
    // call.
    if (reported_.insert(name).second)
        log("PictureManifest: no picture \"%s\" in %s", name.c_str(), FILE_NAME);
    return Size();
}

Color3B PictureManifest::colorOf(const std::string& name) {
    const Entry* entry = find(name);
    return entry ? entry->color : Color3B::WHITE;
}

bool PictureManifest::contains(const std::string& name) {
    return find(name) != nullptr;
}

void PictureManifest::reload() {
    // Names that are still missing after the reload get logged again.
    reported_.clear();
    load();
}

// The pointer leads into entries_ and is good only until the next load clears the table.
const PictureManifest::Entry* PictureManifest::find(const std::string& name) {
    if (!loaded_) load();
    auto found = entries_.find(name);
    // The exact name wins; otherwise "ui/ok.png" is looked up again as "ok.png".
    if (found == entries_.end()) found = entries_.find(baseName(name));
    return found == entries_.end() ? nullptr : &found->second;
}

void PictureManifest::load() {
    // Set before anything can fail, so a missing or broken file is not read again at every lookup;
    // reload tries it anew.
    loaded_ = true;
    entries_.clear();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(FILE_NAME);
    if (path.empty()) {
        log("PictureManifest: cannot find %s; every picture has size (0, 0)", FILE_NAME);
        return;
    }
    const auto document =
        JsonInput::parse(FileUtils::getInstance()->getStringFromFile(path), path, "PictureManifest");
    if (!document) return;
    if (!document->is_object() || !document->contains("pictures") || !(*document)["pictures"].is_object()) {
        log("PictureManifest: %s: expected {\"pictures\": {...}}", path.c_str());
        return;
    }
    for (const auto& [name, value] : (*document)["pictures"].items()) {
        Entry entry;
        if (toEntry(value, entry.size, entry.color)) {
            entries_[name] = entry;
        } else {
            log("PictureManifest: %s: picture \"%s\" needs {\"size\": [w, h], \"color\": \"#rrggbb\"}; "
                "skipped",
                path.c_str(), name.c_str());
        }
    }
}

}  // namespace ember
