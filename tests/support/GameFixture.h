#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AssertWatch.h"
#include "LogLines.h"
#include "ember/Host.h"
#include "ember/Stage.h"
#include "ember/Types.h"

namespace ember {
class Node;
class Widget;
}  // namespace ember

namespace sumiro::test {

/// The folder that holds the stand-in pack's "res" folder (the engine's resource root).
std::string packRoot();

/// A clean engine and game for each test: stage, files (pack root, a fresh writable folder),
/// settings, audio, the stand-in activity, the lock entries and the managers' scene pointers and
/// flags; with the helpers every game test shares. launch() starts GameApp as the platform would.
/// A test fails when the game logs an assertion it did not declare with expectAssert.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Creates the delegate and runs its launch; the title scene runs afterwards.
    void launch();
    /// Runs whole frames.
    static void frames(int count);
    /// Runs ceil(seconds / dt) frames.
    static void seconds(double seconds);
    /// The frames that seconds() runs for that many seconds at the default frame length.
    static constexpr int framesFor(float seconds) {
        const double exact =
            static_cast<double>(seconds) / static_cast<double>(ember::Stage::DEFAULT_INTERVAL);
        const int whole = static_cast<int>(exact);
        return whole < exact ? whole + 1 : whole;
    }
    /// A tap at a design point: began, one frame, ended.
    static void tapAt(ember::Vec2 point);
    /// The same tap in the middle of the node.
    static void tapOn(const ember::Node* node);

    /// Puts a full-screen touchable widget under the parent's other children (or at the depth)
    /// that counts in floorTaps the taps reaching it.
    ember::Widget* addTapFloor(ember::Node* parent, int depth = 0);

    /// How many times the audio was given the command on the file since its calls were cleared.
    static int audioCalls(const std::string& command, const std::string& file);
    /// The factor, in percent, of each time the effect was played since the audio's calls were
    /// cleared (the effects setting is 100 %).
    static std::vector<int> played(const std::string& file);
    /// How many times the effect was played since the audio's calls were cleared.
    static int timesPlayed(const std::string& file);

    /// The input blockers (the shared one or separate ones) standing on the layer.
    static int blockersOn(const ember::Node* layer);
    /// Whether an input blocker stands on the current scene layer.
    static bool isBlocked();

    /// From now on files are looked up only in the folder of the test data (e.g. "Game"), whose
    /// stand-ins are damaged or lack parts; the tables are read from the pack before.
    static void useDamagedFiles(const std::string& folder);
    /// Makes the folder the resource root, searched before the pack's own folders, so that the
    /// files a test writes there replace the pack's; answers the pack's folders.
    static std::vector<std::string> searchFirst(const std::filesystem::path& folder);

    /// Declares that assertion lines containing the piece may fire in this test.
    void expectAssert(const std::string& piece) { asserts_->expect(piece); }

    const std::filesystem::path& writable() const { return writable_; }
    ember::Host host;
    int floorTaps = 0;

private:
    std::filesystem::path writable_;
    std::unique_ptr<AssertWatch> asserts_;
};

}  // namespace sumiro::test
