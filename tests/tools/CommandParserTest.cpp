/*
 * Checks the command parser against the player's real command table, in both directions.
 * Hand-written lines show which row a line matches, which arguments it yields and how errors are
 * worded. The table tests then go through the rows themselves: each usage is turned into a sample
 * line that must lead back to its row, and must also appear in the readme. A new command therefore
 * needs a usage that sampleLine can fill in and a readme row with the same text.
 */
#include "CommandParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Player.h"

namespace sumiro::test {
namespace {

// One accepted line with the expected result. The command word itself is not among the args, but
// chosen words such as "hidden" or "opacity" are.
struct Accepted {
    std::string line;
    std::string usage;  // the table row it must match
    std::vector<std::string> args;
};

class CommandParserTest : public ::testing::Test {
protected:
    // Built anew for each test from the same table the player uses.
    CommandParser parser{Player::commands()};
};

TEST_F(CommandParserTest, ReadsEveryFormOfTheTable) {
    // Rows that share a command word are told apart by the number and kind of their arguments:
    // "tap 12.5 -3" is a point, while "tap 100" has one argument and so is a name. Free text keeps
    // its inner spaces but loses those at the end, and the carriage return of "quit\r" is dropped.
    // A backslash followed by n stays as two characters in the argument.
    const Accepted cases[] = {
        {"look", "look", {}},
        {"  tap   12.5\t-3 ", "tap X Y", {"12.5", "-3"}},
        {"tap new", "tap NAME", {"new"}},
        {"tap footer/back", "tap NAME", {"footer/back"}},
        {"tap 100", "tap NAME", {"100"}},
        {"hold new 0.5", "hold NAME SECONDS", {"new", "0.5"}},
        {"drag 600 500 100 500 0.25", "drag X1 Y1 X2 Y2 SECONDS", {"600", "500", "100", "500", "0.25"}},
        {"wait 0", "wait SECONDS", {"0"}},
        {"waitfor fade hidden", "waitfor NAME visible|hidden [TIMEOUT]", {"fade", "hidden"}},
        {"waitfor fade visible 2", "waitfor NAME visible|hidden [TIMEOUT]", {"fade", "visible", "2"}},
        {"waitfor fade opacity 0 3", "waitfor NAME opacity N [TIMEOUT]", {"fade", "opacity", "0", "3"}},
        {"waitfor panel x -10 10", "waitfor NAME x|y LO HI [TIMEOUT]", {"panel", "x", "-10", "10"}},
        {"back", "back", {}},
        {"select 1001", "select ITEM", {"1001"}},
        {"type hello  world ", "type TEXT", {"hello  world"}},
        {"video finish", "video ready|none|finish", {"finish"}},
        {"jni isJapan", "jni provideIncentive|showFrameLayer|isJapan", {"isJapan"}},
        {"jni executeCpp log this", "jni executeCpp TEXT", {"executeCpp", "log this"}},
        {"language zh", "language ja|zh|en", {"zh"}},
        {"seed 42", "seed N", {"42"}},
        {"random 3 1 2", "random N [N...]", {"3", "1", "2"}},
        {"goto game", "goto title|game|clear|credit|splash", {"game"}},
        {"expect scene title", "expect scene title|game|clear|credit|splash", {"scene", "title"}},
        {"expect top GameScene", "expect top CLASS", {"top", "GameScene"}},
        {"expect text 新 游戏", "expect text SUBSTRING", {"text", "新 游戏"}},
        {"expect unblocked", "expect blocked|unblocked", {"unblocked"}},
        {"expect item 1001 held", "expect item ID got|used|held|absent", {"item", "1001", "held"}},
        {"calls", "calls", {}},
        {"expect call showMovie", "expect call NAME [ARG...]", {"call", "showMovie"}},
        {"expect call push a\\nb 8", "expect call NAME [ARG...]", {"call", "push", "a\\nb", "8"}},
        {"help", "help [COMMAND]", {}},
        {"help tap", "help [COMMAND]", {"tap"}},
        {"quit\r", "quit", {}},
    };
    for (const Accepted& c : cases) {
        const CommandParser::Result result = parser.parse(c.line, 7);
        // Fatal, because the checks below read the command, which a line in error does not
        // provide.
        ASSERT_EQ(result.kind, CommandParser::Result::Kind::Command) << c.line << ": " << result.error;
        EXPECT_EQ(result.command.spec->usage, c.usage) << c.line;
        EXPECT_EQ(result.command.args, c.args) << c.line;
        // The parser hands back the line number it was given, here 7.
        EXPECT_EQ(result.command.line, 7);
    }
}

TEST_F(CommandParserTest, SkipsBlankLinesAndComments) {
    // A comment may be indented, and "#look" needs no space after its mark.
    for (const char* line : {"", "   \t", "# a comment", "  #look"}) {
        EXPECT_EQ(parser.parse(line, 1).kind, CommandParser::Result::Kind::Blank) << line;
    }
}

TEST_F(CommandParserTest, ExplainsWhatIsWrong) {
    // Each message is searched for as a part of the error, so some rows give just the telling
    // piece. Seconds are limited at both ends: -1 and 86401 are refused. The value 1e39 is beyond
    // the range of a float, and "nan" and "inf" are refused although the standard conversions read
    // them. When several rows could be meant, as with a bare "tap", the error lists their usages.
    // "waitfor fade x 1" is already known to be the range form, so HI is what it lacks.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command 'jump'"},
        {"Look", "unknown command 'Look'"},
        {"look now", "look: unexpected 'now'"},
        {"wait", "wait: missing SECONDS"},
        {"wait soon", "wait: SECONDS must be a number of seconds from 0 to 86400, got 'soon'"},
        {"wait -1", "wait: SECONDS must be a number of seconds from 0 to 86400, got '-1'"},
        {"wait 86401", "got '86401'"},
        {"waitfor fade visible 1e12", "TIMEOUT must be a number of seconds"},
        {"drag 1e39 0 0 0 1", "X1 must be a number, got '1e39'"},
        {"wait nan", "got 'nan'"},
        {"wait inf", "got 'inf'"},
        {"tap a b", "tap: unexpected 'b' (usage: tap NAME)"},
        {"tap", "tap: missing arguments (usage: tap X Y | tap NAME)"},
        {"seed 1.5", "seed: N must be an integer, got '1.5'"},
        {"random", "random: missing N"},
        {"random 1 x", "random: N must be an integer, got 'x'"},
        {"goto room", "goto: expected title|game|clear|credit|splash, got 'room'"},
        {"waitfor fade opacity half", "N must be an integer, got 'half'"},
        {"waitfor fade x 1", "waitfor: missing HI"},
        {"waitfor fade visible 1 2", "waitfor: unexpected '2'"},
        {"expect scene room", "expected title|game|clear|credit|splash, got 'room'"},
        {"expect nothing", "expect: cannot read 'nothing' (usage: expect scene"},
        {"expect text", "expect: missing SUBSTRING"},
        {"expect call", "expect: missing NAME"},
    };
    for (const auto& [line, message] : cases) {
        const CommandParser::Result result = parser.parse(line, 3);
        ASSERT_EQ(result.kind, CommandParser::Result::Kind::Error) << line;
        EXPECT_NE(result.error.find(message), std::string::npos) << line << " -> " << result.error;
    }
}

/// A line that fills in a usage line: the first choice, "1" for numbers, "w" for words.
std::string sampleLine(std::string_view usage) {
    // For example, "waitfor NAME x|y LO HI [TIMEOUT]" becomes "waitfor w x 1 1", and "random N
    // [N...]" becomes "random 1".
    std::string line;
    std::size_t start = 0;
    while (start < usage.size()) {
        // For the last token find gives npos, which min turns into the length of the usage; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(usage.find(' ', start), usage.size());
        const std::string_view token = usage.substr(start, end - start);
        start = end + 1;
        // Optional parts are left out, so the sample is the shortest form of the row. Reading
        // front() requires tokens parted by single spaces, since a double space would give an
        // empty one.
        if (token.front() == '[') continue;
        // Without a '|' the count is npos and the whole token is taken.
        std::string word(token.substr(0, token.find('|')));
        // Tested before the capital letters below, which would make it a single "w". The space in
        // the sample shows that the argument may hold several words.
        if (word == "TEXT" || word == "SUBSTRING") {
            word = "some text";
        } else if (word.front() >= 'A' && word.front() <= 'Z') {
            // A new numeric placeholder must be added here, or its sample becomes "w" and the row
            // no longer parses.
            static const std::string numeric[] = {"X",  "Y",  "X1",      "Y1",      "X2", "Y2",
                                                  "LO", "HI", "SECONDS", "TIMEOUT", "N",  "ID"};
            word = std::find(std::begin(numeric), std::end(numeric), word) != std::end(numeric) ? "1" : "w";
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

TEST(CommandTableTest, EveryRowIsReachableByItsOwnUsage) {
    // A typo in a usage line or a row shadowed by an earlier one would make a command unreachable.
    const CommandParser parser(Player::commands());
    for (const CommandSpec& spec : Player::commands()) {
        const std::string line = sampleLine(spec.usage);
        const CommandParser::Result result = parser.parse(line, 1);
        ASSERT_EQ(result.kind, CommandParser::Result::Kind::Command) << line << ": " << result.error;
        // Compares addresses, not texts, so the parser and this loop must look at the same table
        // in memory.
        EXPECT_EQ(result.command.spec, &spec) << line;
        EXPECT_FALSE(spec.summary.empty()) << spec.usage;
    }
}

TEST(CommandTableTest, TheReadmesCommandTableShowsEveryForm) {
    std::ifstream readme(SUMIRO_README);
    ASSERT_TRUE(readme) << SUMIRO_README;
    std::string table;  // the rows of the README's tables, a '|' in a cell written "\\|"
    for (std::string line; std::getline(readme, line);) {
        // Takes lines whose first cell opens with a backquote, which leaves out headings, rulers
        // and prose.
        if (!line.starts_with("| `")) continue;
        // Erases the backslash alone, so "ja\|zh\|en" becomes "ja|zh|en" as in the usage. The
        // search goes on from the '|' that moved into its place.
        for (std::size_t at = line.find("\\|"); at != std::string::npos; at = line.find("\\|", at))
            line.erase(at, 1);
        table += line + "\n";
    }
    for (const CommandSpec& spec : Player::commands()) {
        // The backquotes on both sides demand the whole usage: "expect text" would not be
        // satisfied by a longer form that begins with it.
        EXPECT_NE(table.find("`" + std::string(spec.usage) + "`"), std::string::npos) << spec.usage;
    }
}

}  // namespace
}  // namespace sumiro::test
