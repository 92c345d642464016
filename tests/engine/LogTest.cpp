/*
 * Checks that one log call gives one captured line, and that a failed assertion adds two lines and
 * hands control back to the caller.
 */
#include "EngineFixture.h"
#include "ember/Log.h"

using namespace ember;

namespace {

using LogTest = EngineFixture;

TEST_F(LogTest, OneCallIsOneLineAndLongLinesAreKept) {
    std::string longText(5000, 'x');
    ember::log("%s", longText.c_str());
    ember::log("folder %s number %d", "res/Sound", 37);
    // A fatal check, because indexing lines() below would run past the end if fewer lines had been
    // captured.
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0], longText);
    EXPECT_EQ(logs.lines()[1], "folder res/Sound number 37");
}

TEST_F(LogTest, AssertLogsTwoLinesAndCarriesOn) {
    bool reached = false;
    if (!EMBER_ASSERT(1 + 1 == 3, "error::test")) reached = true;
    EXPECT_TRUE(reached);
    ASSERT_EQ(logs.lines().size(), 2u);
    EXPECT_EQ(logs.lines()[0], "Assert failed: error::test");
    EXPECT_NE(logs.lines()[1].find(" function:"), std::string::npos);
    EXPECT_NE(logs.lines()[1].find(" line:"), std::string::npos);
    EXPECT_TRUE(EMBER_ASSERT(true, "never logged"));
    EXPECT_EQ(logs.lines().size(), 2u);
}

}  // namespace
