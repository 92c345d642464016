#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ember/Host.h"
#include "ember/Types.h"

namespace sumiro::test {

/// Collects log lines while alive.
class LogLines {
public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    /// Whether some line contains the text.
    bool contains(const std::string& text) const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

/// The folder that holds the stand-in pack's "res" folder (the engine's resource root).
std::string packRoot();

/// A clean engine and game for each test: stage, files (pack root, a fresh writable folder),
/// settings and the managers' scene pointers and flags. launch() starts GameApp as the
/// platform would.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Creates the delegate and runs its launch; the title scene runs afterwards.
    void launch();
    /// Runs whole frames.
    void frames(int count);
    /// Runs ceil(seconds / dt) frames.
    void seconds(double seconds);
    /// A tap at a design point: began, one frame, ended.
    void tapAt(ember::Vec2 point);

    const std::filesystem::path& writable() const { return writable_; }
    ember::Host host;

private:
    std::filesystem::path writable_;
};

}  // namespace sumiro::test
