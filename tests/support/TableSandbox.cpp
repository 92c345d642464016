/*
 * Points the engine's file access at a temporary folder with one subfolder for default tables and
 * one for saved ones, and puts the old resource root back at the end. Tests fill either side with
 * putDefault, copyDefault or putSaved, let the game load or save, and then read the results by
 * name. The cached tables are dropped on restart and at the end, since they would otherwise
 * outlive the files they came from.
 */
#include "TableSandbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "App/ProcessState.h"
#include "ember/FileUtils.h"

namespace sumiro::test {

TableSandbox::TableSandbox() {
    // mkdtemp writes the folder's real name over the X's, so this must be an array of its own and
    // not a pointer to a literal.
    char pattern[] = "/tmp/sumiro-tables-XXXXXX";
    root = mkdtemp(pattern);
    // mkdtemp gives access to the owner alone; this lets others read and enter too.
    std::filesystem::permissions(root, std::filesystem::perms(0755));
    resources = root + "/res/";
    writable = root + "/writable/";
    std::filesystem::create_directories(resources);
    std::filesystem::create_directories(writable);
    auto* files = ember::FileUtils::getInstance();
    // Must be read before the next line replaces it, as the destructor restores it.
    previousRoot = files->getResourceRoot();
    files->setResourceRoot(resources);
    files->setWritablePath(writable);
}

TableSandbox::~TableSandbox() {
    // The log and the assertion watch are members, so they still listen while the managers go.
    dropManagers();
    auto* files = ember::FileUtils::getInstance();
    files->setWritablePath("");
    files->setResourceRoot(previousRoot);
    ::chmod(writable.c_str(), 0755);
    // Write permission is restored first, because a folder without it cannot be emptied. The error
    // code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void TableSandbox::restart() {
    dropManagers();
    // Removes the entries but not the folder itself, which is still the engine's writable path.
    for (const auto& entry : std::filesystem::directory_iterator(writable))
        std::filesystem::remove_all(entry);
    log.clear();
}

void TableSandbox::copyDefault(const std::string& fixture, const std::string& name) const {
    std::filesystem::copy_file(std::string(SUMIRO_TEST_DATA) + "/Common/" + fixture, resources + name,
                               std::filesystem::copy_options::overwrite_existing);
}

void TableSandbox::putDefault(const std::string& name, const std::string& bytes) const {
    write(resources + name, bytes);
}

void TableSandbox::putSaved(const std::string& name, const std::string& bytes) const {
    write(writable + name, bytes);
}

std::string TableSandbox::saved(const std::string& name) const {
    return read(writable + name);
}

std::vector<std::string> TableSandbox::savedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(writable))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so without the sort a comparison with a fixed
    // list could fail by chance.
    std::sort(names.begin(), names.end());
    return names;
}

int TableSandbox::logged(const std::string& text) const {
    // Counts lines, not occurrences: a line with the text twice adds one.
    return static_cast<int>(log.count({text}));
}

void TableSandbox::write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TableSandbox::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Tells an absent file from an empty one, which gives an empty string.
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TableSandbox::dropManagers() {
    ProcessState::forgetTables();
}

}  // namespace sumiro::test
