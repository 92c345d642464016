/*
 * Pins down the text and number helpers with small tables of input and expected result. The cases
 * concentrate on the edges: empty text, separators at the ends, values beyond the int range and
 * negative halves.
 */
#include "Common/Common.h"

#include <climits>

#include <gtest/gtest.h>

namespace Common = Vantor::Common;

namespace {

// The value 7 differs from the position 0, so the test can tell that the number itself is written.
enum class Spot { FIRST = 7 };

struct ReplaceCase {
    std::string text, pattern, replacement, expected;
};

TEST(CommonTest, ReplaceStringNeverRescansWhatItInserted) {
    // In "aaa" each "a" becomes "aa", giving six letters; scanning the inserted text again would
    // never end. An empty pattern leaves the text as it is.
    const ReplaceCase cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"a\\nb\\n", "\\n", "\n", "a\nb\n"},
        {"a\r\nb\r", "\r", "", "a\nb"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"xyxy", "xy", "y", "yy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::replaceString(c.text, c.pattern, c.replacement), c.expected) << c.text;
    }
}

struct SplitCase {
    std::string text;
    std::vector<std::string> pieces;
};

TEST(CommonTest, SplitKeepsEmptyPiecesAndJoinGivesTheTextBack) {
    const SplitCase cases[] = {
        {"", {""}},        {"a", {"a"}},      {"a,b", {"a", "b"}},
        {"a,", {"a", ""}}, {",a", {"", "a"}}, {"a,,b", {"a", "", "b"}},
        {",", {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::splitString(c.text, ","), c.pieces) << c.text;
        EXPECT_EQ(Common::joinStrings(c.pieces, ","), c.text) << c.text;
    }
    // Only the full separator splits, so the single "|" at the end stays in the last piece.
    EXPECT_EQ(Common::splitString("a||b|", "||"), (std::vector<std::string>{"a", "b|"}));
    EXPECT_EQ(Common::joinStrings({}, ","), "");
}

TEST(CommonTest, ToStringWritesPlainDecimals) {
    EXPECT_EQ(Common::to_string(0), "0");
    EXPECT_EQ(Common::to_string(-42), "-42");
    EXPECT_EQ(Common::to_string(1101), "1101");
    EXPECT_EQ(Common::to_string(Spot::FIRST), "7");
    EXPECT_EQ(Common::to_string("text"), "text");
    EXPECT_EQ(Common::to_string(static_cast<const char*>(nullptr)), "");
}

struct StoiCase {
    std::string text;
    int expected;
};

TEST(CommonTest, StoiReadsTheLeadingNumberLikePercentD) {
    // White space is skipped, then a sign and digits are read up to the first other character. The
    // sign must touch its digits, so " - 5" gives 0. Values out of range stop at the limit:
    // 2147483648 is one too many and gives INT_MAX.
    const StoiCase cases[] = {
        {"1001", 1001},
        {"  \t42abc", 42},
        {"-17", -17},
        {"+8x", 8},
        {"007", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {" - 5", 0},
        {"1 2", 1},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::stoi(c.text), c.expected) << '"' << c.text << '"';
}

TEST(CommonTest, RoundGoesToTheNearestTenWithHalvesUp) {
    // Halves go towards the larger number, also below zero: -5 becomes 0, while -6 becomes -10.
    const std::pair<int, int> cases[] = {{14, 10}, {15, 20}, {-6, -10}, {-5, 0}, {0, 0}, {95, 100}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(Common::round(n), expected) << n;
    // The nearest ten to INT_MAX is 2147483650, which no int can hold, so only the sign is checked
    // at both ends.
    EXPECT_GT(Common::round(INT_MAX), 0);
    EXPECT_LT(Common::round(INT_MIN), 0);
}

TEST(CommonTest, RectAddMovesTheOriginOnly) {
    const ember::Rect moved = Common::rectAdd(ember::Rect(1, 2, 30, 40), ember::Vec2(10, -2));
    EXPECT_EQ(moved, ember::Rect(11, 0, 30, 40));
}

TEST(CommonTest, IsEmptyStringMeansWhiteSpaceOnly) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {" ", true},
        {"\n\n", true},
        {" \t\r\n", true},
        {"a", false},
        {" a ", false},
        {std::string(200000, ' '), true},
        {std::string(200000, ' ') + "x", false},
    };
    // Failures print the length, since blank or 200000-character texts would be unreadable.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Common::isEmptyString(text), expected) << text.size();
}

}  // namespace
