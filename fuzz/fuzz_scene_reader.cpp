// Feeds arbitrary bytes to the scene-file reader as if they were a file of the pack.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SilentLog.h"
#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"
#include "ember/SceneReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    // A root that does not exist, so names in the input (pictures, plists) resolve nowhere.
    ember::FileUtils::getInstance()->setResourceRoot("/nonexistent-fuzz-root");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ember::SceneReader::loadFromString(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzz.csb");
    ember::AutoreleasePool::getInstance()->drain();
    return 0;
}
