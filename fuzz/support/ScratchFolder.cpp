/*
 * Makes a uniquely named folder and deletes it together with the object. The constructor settles
 * the path with its trailing slash, and the file methods resolve names against it.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// TMPDIR when set, else the memory-backed /dev/shm where there is one: targets that save at
// every input run several times faster there than on a disk.
fs::path temporaryFolder() {
    std::error_code error;
    // This overload reports a failed look at /dev/shm as false instead of throwing, so the
    // fallback below is taken.
    if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string pattern = (temporaryFolder() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's inside the buffer, so afterwards the pattern holds the real
    // folder name.
    if (!::mkdtemp(pattern.data())) {
        std::perror("ScratchFolder: mkdtemp");
        std::abort();
    }
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    // A throw from a destructor would end the process, so a failed removal is ignored.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::write(const std::string& name, std::string_view bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchFolder::read(const std::string& name) const {
    std::ifstream in(fs::path(path_) / name, std::ios::binary);
    // A stream that failed to open starts at the end iterator, hence the empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> ScratchFolder::files() const {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file()) found.emplace(name, read(name));
    }
    return found;
}

void ScratchFolder::clear() const {
    for (const auto& entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
}
