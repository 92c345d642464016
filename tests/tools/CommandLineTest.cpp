/*
 * Feeds argument lists to the command line parser and checks the action it chooses, the options it
 * fills in and the exact error text. The tests go from accepted lists, through help and version,
 * which override other arguments, to lists that are refused. The program name is not part of the
 * lists.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DataFolder.h"

namespace sumiro::test {
namespace {

// Takes a vector so that a test can pass its arguments as a plain braced list.
CommandLine::Result parse(std::vector<std::string_view> arguments) {
    return CommandLine::parse(arguments);
}

TEST(CommandLineTest, ReadsEveryOption) {
    // No arguments at all is a valid call: it plays, with the default data folder and the built-in
    // pack.
    const CommandLine::Result none = parse({});
    ASSERT_EQ(none.action, CommandLine::Action::Play);
    EXPECT_EQ(none.options.data, DataFolder::defaultPath());
    EXPECT_EQ(none.options.pack, SUMIRO_RES_DIR);
    EXPECT_EQ(none.options.script, "");
    EXPECT_FALSE(none.options.fresh || none.options.json || none.options.quiet || none.options.keepGoing);

    // The options come in a different order from their checks below, with flags between those that
    // take a value. A lone "-" is accepted as the script's value although it starts with a dash.
    const CommandLine::Result all = parse({"--quiet", "--data", "/tmp/d", "--res", "/tmp/res", "--script",
                                           "-", "--json", "--fresh", "--keep-going"});
    ASSERT_EQ(all.action, CommandLine::Action::Play) << all.error;
    EXPECT_EQ(all.options.data, "/tmp/d");
    EXPECT_EQ(all.options.pack, "/tmp/res");
    EXPECT_EQ(all.options.script, "-");
    EXPECT_TRUE(all.options.fresh && all.options.json && all.options.quiet && all.options.keepGoing);
}

TEST(CommandLineTest, HelpWinsAnywhereThenVersion) {
    // Help wins over an unknown option, over a version request before it, and even in the place
    // where --data expects its folder.
    const std::vector<std::string_view> helps[] = {
        {"--help"}, {"-h"}, {"--json", "--help"}, {"--frob", "--version", "-h"}, {"--data", "--help"}};
    for (const auto& arguments : helps) {
        EXPECT_EQ(parse(arguments).action, CommandLine::Action::Help) << arguments.back();
    }
    // The unknown option after --version does not turn the answer into a refusal.
    EXPECT_EQ(parse({"--fresh", "--version", "--frob"}).action, CommandLine::Action::Version);
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // In "--res --json" the second option is not swallowed as a folder, so the value counts as
    // missing. An empty string does count as a given value and gets an error of its own.
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"-x"}, "unknown option '-x'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--data"}, "--data needs a folder"},
        {{"--res", "--json"}, "--res needs a folder"},
        {{"--json", "--script"}, "--script needs a file"},
        {{"--data", ""}, "--data needs a non-empty value"},
        {{"--script", "a.txt", "--script", "b.txt"}, "--script is given twice"},
    };
    for (const auto& [arguments, error] : cases) {
        const CommandLine::Result result = parse(arguments);
        EXPECT_EQ(result.action, CommandLine::Action::Refuse) << error;
        // The whole message is compared, so a change of wording in the parser must be made here
        // too.
        EXPECT_EQ(result.error, error);
    }
}

}  // namespace
}  // namespace sumiro::test
