#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "ember/AutoreleasePool.h"
#include "ember/FileUtils.h"
#include "ember/Log.h"

// A fresh resource root and writable folder for table tests, with the log captured. Drops the table
// cache and the progress manager when it ends, so every test loads its own tables.
class TableSandbox {
public:
    TableSandbox() {
        char pattern[] = "/tmp/sumiro-tables-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::permissions(root, std::filesystem::perms(0755));
        resources = root + "/res/";
        writable = root + "/writable/";
        std::filesystem::create_directories(resources);
        std::filesystem::create_directories(writable);
        auto* files = ember::FileUtils::getInstance();
        previousRoot = files->getResourceRoot();
        files->setResourceRoot(resources);
        files->setWritablePath(writable);
        ember::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    ~TableSandbox() {
        dropManagers();
        ember::setLogSink({});
        auto* files = ember::FileUtils::getInstance();
        files->setWritablePath("");
        files->setResourceRoot(previousRoot);
        ::chmod(writable.c_str(), 0755);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Starts over: the managers dropped, the writable folder emptied, the defaults kept.
    void restart() {
        dropManagers();
        for (const auto& entry : std::filesystem::directory_iterator(writable))
            std::filesystem::remove_all(entry);
        logLines.clear();
    }

    TableSandbox(const TableSandbox&) = delete;
    TableSandbox& operator=(const TableSandbox&) = delete;

    // Copies a fixture file of tests/data/Common into the resources as a default table.
    void copyDefault(const std::string& fixture, const std::string& name) const {
        std::filesystem::copy_file(std::string(SUMIRO_TEST_DATA) + "/Common/" + fixture, resources + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void putDefault(const std::string& name, const std::string& bytes) const {
        write(resources + name, bytes);
    }
    void putSaved(const std::string& name, const std::string& bytes) const { write(writable + name, bytes); }
    // The bytes of a file in the writable folder, or "<missing>".
    std::string saved(const std::string& name) const { return read(writable + name); }
    // The names in the writable folder, sorted.
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // How many log lines contain the text.
    int logged(const std::string& text) const {
        int count = 0;
        for (const auto& line : logLines)
            count += line.find(text) != std::string::npos;
        return count;
    }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "<missing>";
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string root;
    std::string resources;
    std::string writable;
    std::vector<std::string> logLines;

private:
    static void dropManagers() {
        ProgressManager::destroyInstance();
        CsvManager::destroyInstance();
        ember::AutoreleasePool::getInstance()->drainAll();
    }

    std::string previousRoot;
};
