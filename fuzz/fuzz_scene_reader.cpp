// Feeds arbitrary bytes to the scene-file reader as if they were a file of the pack.
//
// Unless the command line names its own, the checked-in dictionary (fuzz_scene_reader.dict) and
// seeds (corpus/fuzz_scene_reader/) are added, so that even a short run with an empty corpus
// gets past the JSON syntax into the reader's own checks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"
#include "ember/SceneReader.h"

namespace {

const std::string DICTIONARY = "-dict=" SUMIRO_FUZZ_DATA "/fuzz_scene_reader.dict";
const std::string SEEDS = SUMIRO_FUZZ_DATA "/corpus/fuzz_scene_reader";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    bool ownDictionary = false;
    for (char* argument : arguments)
        ownDictionary = ownDictionary || std::string_view(argument).starts_with("-dict=");
    if (!ownDictionary) {
        arguments.push_back(const_cast<char*>(DICTIONARY.c_str()));
        arguments.push_back(const_cast<char*>(SEEDS.c_str()));  // read after the caller's corpus
    }
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size() - 1);
    *argv = arguments.data();

    ember::setLogSink([](const std::string&) {});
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
