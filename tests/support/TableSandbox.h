#pragma once

#include <string>
#include <vector>

#include "AssertWatch.h"
#include "LogLines.h"

namespace sumiro::test {

/// A fresh resource root and writable folder for table tests, with the log captured. Drops the
/// table cache and the progress manager when it ends, so every test loads its own tables. The test
/// fails when the game logs an assertion it did not declare with expectAssert.
class TableSandbox {
public:
    TableSandbox();
    ~TableSandbox();
    TableSandbox(const TableSandbox&) = delete;
    TableSandbox& operator=(const TableSandbox&) = delete;

    /// Starts over: the managers dropped, the writable folder emptied, the log cleared, the
    /// defaults kept.
    void restart();

    /// Copies a fixture file of tests/data/Common into the resources as a default table.
    void copyDefault(const std::string& fixture, const std::string& name) const;
    void putDefault(const std::string& name, const std::string& bytes) const;
    void putSaved(const std::string& name, const std::string& bytes) const;
    /// The bytes of a file in the writable folder, or "<missing>".
    std::string saved(const std::string& name) const;
    /// The names in the writable folder, sorted.
    std::vector<std::string> savedNames() const;

    /// Declares that assertion lines containing the piece may fire in this test.
    void expectAssert(const std::string& piece) { asserts_.expect(piece); }

    /// How many log lines contain the text.
    int logged(const std::string& text) const;

    static void write(const std::string& path, const std::string& bytes);
    static std::string read(const std::string& path);

    std::string root;
    std::string resources;
    std::string writable;
    LogLines log;

private:
    static void dropManagers();

    std::string previousRoot;
    AssertWatch asserts_;
};

}  // namespace sumiro::test
