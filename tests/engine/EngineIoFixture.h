#pragma once

// Helpers shared by the tests of the engine's file, settings, audio and scene-file classes.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ember/FileUtils.h"

namespace ember::test {

// A fresh folder under the system temp folder, removed with its content at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("ember-io-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A path inside tests/data/engine.
inline std::string engineData(const std::string& relative) {
    return std::string(SUMIRO_TEST_DATA) + "/engine/" + relative;
}

// Points the file utilities at a fixture root with no added folders and a scratch writable folder.
inline void useFixtureRoot(const std::string& root, const ScratchFolder& writable) {
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(engineData(root));
    files->resetSearchPaths();
    files->setWritablePath(writable.path().string());
}

}  // namespace ember::test
