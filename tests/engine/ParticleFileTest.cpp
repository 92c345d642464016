/*
 * Checks how the duration is read from particle property lists, first from text and then from a
 * file found through the search paths. A result of ENDLESS alone does not tell an absent duration
 * from a damaged one, so the log is checked too.
 */
#include "ember/ParticleFile.h"

#include <gtest/gtest.h>

#include "EngineIoFixture.h"
#include "LogLines.h"

namespace ember {
namespace {

TEST(ParticleFileTest, ReadsOnlyTheDuration) {
    struct Case {
        const char* text;
        float expected;
        // False when the key is absent or its value is usable, even if negative; true when the key
        // is there but no finite number can be read after it.
        bool logged;
    };
    const Case cases[] = {
        {"<dict><key>duration</key><real>2.5</real></dict>", 2.5f, false},
        {"<dict><key>duration</key>\n\t<integer>3</integer></dict>", 3.0f, false},
        {"<dict><key>duration</key><real> 0 </real></dict>", 0.0f, false},
        {"<dict><key>duration</key><real>-1</real></dict>", ParticleFile::ENDLESS, false},
        {"<dict><key>duration</key><real>-0.5</real></dict>", ParticleFile::ENDLESS, false},
        {"<dict><key>angle</key><real>90</real></dict>", ParticleFile::ENDLESS, false},
        {"", ParticleFile::ENDLESS, false},
        {"<dict><key>duration</key><real>soon</real></dict>", ParticleFile::ENDLESS, true},
        {"<dict><key>duration</key><real>2.5s</real></dict>", ParticleFile::ENDLESS, true},
        {"<dict><key>duration</key><real>1e999</real></dict>", ParticleFile::ENDLESS, true},
        {"<dict><key>duration</key><string>2</string></dict>", ParticleFile::ENDLESS, true},
        {"<dict><key>duration</key><real>2.5", ParticleFile::ENDLESS, true},
        {"<dict><key>duration</key>", ParticleFile::ENDLESS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so lines from earlier cases do not enter the counts.
        sumiro::test::LogLines log;
        EXPECT_EQ(ParticleFile::durationFromText(c.text, "x.plist"), c.expected);
        EXPECT_EQ(log.count({"x.plist"}), c.logged ? 1u : 0u);
        // Together with the count above this allows one line at most, and that line must name the
        // file.
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    }
}

TEST(ParticleFileTest, FindsTheFileThroughTheSearchPathsAndLogsAMissingOne) {
    test::ScratchFolder scratch;
    test::useFixtureRoot("particles", scratch);
    EXPECT_EQ(ParticleFile::readDuration("burst.plist"), 0.75f);

    // Starts capturing after the successful read, so the count covers the missing file alone.
    sumiro::test::LogLines log;
    EXPECT_EQ(ParticleFile::readDuration("gone.plist"), ParticleFile::ENDLESS);
    EXPECT_EQ(log.count({"gone.plist"}), 1u);
}

}  // namespace
}  // namespace ember
