// Feeds arbitrary bytes to the picture manifest as the pack's "res/pictures.json" and asks it for
// every picture the file names, as given and inside a folder.
//
// What must hold: every size is finite and not negative, a name the manifest lacks has size
// (0, 0) and the white colour, and a name inside a folder reads as its last part.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "ScratchFolder.h"
#include "SilentLog.h"
#include "ember/FileUtils.h"
#include "ember/JsonInput.h"
#include "ember/PictureManifest.h"

namespace {

using fuzz::check;

// A folder that no name of the input is looked up under, unless the input names it itself.
constexpr std::string_view FOLDER = "fuzz-folder/";

const ScratchFolder& packFolder() {
    static const ScratchFolder folder("sumiro-fuzz-pictures");
    return folder;
}

// The picture names of the file, as far as it reads as JSON at all.
std::vector<std::string> namesIn(std::string_view manifest) {
    const auto document = ember::JsonInput::Json::parse(manifest, nullptr, false);
    if (!document.is_object() || !document.contains("pictures") || !document["pictures"].is_object())
        return {};
    std::vector<std::string> names;
    for (const auto& [name, value] : document["pictures"].items())
        names.push_back(name);
    return names;
}

bool inFolder(const std::string& name) {
    return name.find('/') != std::string::npos;
}

void checkPicture(const std::string& name, bool anyInFolder) {
    auto* pictures = ember::PictureManifest::getInstance();
    const ember::Size size = pictures->sizeOf(name);
    check(std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0);
    if (!pictures->contains(name)) {
        check(size.width == 0 && size.height == 0);
        check(pictures->colorOf(name) == ember::Color3B::WHITE);
    }
    if (anyInFolder || inFolder(name)) return;
    const std::string nested = std::string(FOLDER) + name;
    check(pictures->contains(nested) == pictures->contains(name));
    check(pictures->sizeOf(nested).width == size.width && pictures->sizeOf(nested).height == size.height);
    check(pictures->colorOf(nested) == pictures->colorOf(name));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    ember::FileUtils::getInstance()->setResourceRoot(packFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view manifest(reinterpret_cast<const char*>(data), size);
    packFolder().write(ember::PictureManifest::FILE_NAME, manifest);
    ember::PictureManifest::getInstance()->reload();

    auto names = namesIn(manifest);
    names.push_back("");
    names.push_back("missing.png");
    const bool anyInFolder = std::any_of(names.begin(), names.end(), inFolder);
    for (const auto& name : names)
        checkPicture(name, anyInFolder);
    return 0;
}
