/*
 * Turns the program's arguments into the options a session starts with, or into a request for
 * help, for the version or for a refusal. Parsing first searches for the help and version words,
 * then walks the arguments once and stores what it finds through pointers that two lookup
 * functions give into the result's options. The first mistake ends the walk. Defaults for the
 * folder and the pack are filled in only after the whole walk has passed.
 */
#include "CommandLine.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "BuildInfo.h"
#include "DataFolder.h"

namespace sumiro {

namespace {

constexpr const char* kUsage =
    "usage: sumiro [--data DIR] [--fresh] [--res DIR] [--script FILE|-] [--keep-going] [--json] [--quiet]\n"
    "       sumiro --help | --version\n"
    "  --data DIR     the writable folder (default: $XDG_DATA_HOME/sumiro or ~/.local/share/sumiro);\n"
    "                 it must be new, empty or made by sumiro\n"
    "  --fresh        empty the writable folder first\n"
    "  --res DIR      play on this resource pack, a folder named res (default: the build's own)\n"
    "  --script FILE  run the file's commands and exit; '-' reads them from standard input\n"
    "  --keep-going   answer every failure and go on to the next command\n"
    "  --json         answer with one JSON object a line; the game's log goes into the answers\n"
    "  --quiet        no log lines on standard error (JSON answers keep theirs)\n"
    "  --help         this text (anywhere among the options)\n"
    "  --version      the player's version\n"
    "Without a script, commands are read from standard input ('help' lists them). A script, and\n"
    "piped commands in text, stop at their first failure unless --keep-going; at a terminal and\n"
    "with --json, piped commands go on. The exit status is 1 when any command failed or the input\n"
    "could not be read, 2 for options that cannot be used, else 0.\n";

// Compares whole arguments without regard to their place, so a word standing where a value belongs
// counts too: `--data -h` asks for help.
bool given(std::span<const std::string_view> arguments, std::initializer_list<std::string_view> names) {
    return std::any_of(arguments.begin(), arguments.end(), [names](std::string_view argument) {
        return std::find(names.begin(), names.end(), argument) != names.end();
    });
}

/// Where an option that takes a value keeps it.
std::string* valueOf(std::string_view option, CommandLine::Options& options) {
    if (option == "--data") return &options.data;
    if (option == "--res") return &options.pack;
    if (option == "--script") return &options.script;
    // parse asks flagOf first, so null here means the word is no option at all.
    return nullptr;
}

// The switch that an option turns on, or null when the option is not a plain switch.
bool* flagOf(std::string_view option, CommandLine::Options& options) {
    if (option == "--fresh") return &options.fresh;
    if (option == "--json") return &options.json;
    if (option == "--quiet") return &options.quiet;
    if (option == "--keep-going") return &options.keepGoing;
    return nullptr;
}

// Starts from a new result, so options read before the mistake do not reach the caller.
CommandLine::Result refuse(std::string error) {
    CommandLine::Result result;
    result.action = CommandLine::Action::Refuse;
    result.error = std::move(error);
    return result;
}

}  // namespace

CommandLine::Result CommandLine::parse(std::span<const std::string_view> arguments) {
    Result result;
    if (given(arguments, {"--help", "-h"})) {
        result.action = Action::Help;
        return result;
    }
    if (given(arguments, {"--version"})) {
        result.action = Action::Version;
        return result;
    }
    Options& options = result.options;
    std::vector<std::string_view> valuesGiven;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // A flag may be repeated; only options with a value are refused the second time.
        if (bool* flag = flagOf(option, options)) {
            *flag = true;
            continue;
        }
        std::string* value = valueOf(option, options);
        if (!value) {
            return refuse(option.starts_with("-") ? "unknown option '" + std::string(option) + "'"
                                                  : "unexpected argument '" + std::string(option) + "'");
        }
        // A value that reads as an option is a forgotten value, not a folder named "--json".
        if (i + 1 == arguments.size() || arguments[i + 1].starts_with("--")) {
            // Only two dashes mark a forgotten value, so `--script -` gets past this test and
            // keeps its meaning of standard input.
            return refuse(std::string(option) + " needs a " + (option == "--script" ? "file" : "folder"));
        }
        if (std::find(valuesGiven.begin(), valuesGiven.end(), option) != valuesGiven.end()) {
            return refuse(std::string(option) + " is given twice");
        }
        // Storing the value also moves i onto it, so the loop continues with the argument after
        // the value.
        valuesGiven.push_back(option);
        *value = arguments[++i];
        // Without this refusal, an empty folder or pack would look like one that was not given and
        // would silently become the default below.
        if (value->empty()) return refuse(std::string(option) + " needs a non-empty value");
    }
    if (options.data.empty()) options.data = DataFolder::defaultPath();
    if (options.pack.empty()) options.pack = BuildInfo::PACK;
    return result;
}

const char* CommandLine::usage() {
    return kUsage;
}

std::string CommandLine::version() {
    return std::string("sumiro ") + BuildInfo::VERSION;
}

}  // namespace sumiro
