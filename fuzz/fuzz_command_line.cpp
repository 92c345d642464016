// Feeds arbitrary bytes to the console player's command parser as a script, one command a line.
//
// What must hold: a line is blank, an error with a reason, or a command of the table whose name
// is the line's first word and whose arguments are pieces of the line; written out again as its
// name and arguments, a command reads as the same command.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Check.h"
#include "CommandParser.h"
#include "Player.h"

namespace {

using fuzz::check;

std::string_view firstWord(std::string_view line) {
    const auto start = line.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start);
    return line.substr(0, line.find_first_of(" \t\r\n"));
}

void checkLine(const sumiro::CommandParser& parser, std::string_view line, int number) {
    using Kind = sumiro::CommandParser::Result::Kind;
    const auto result = parser.parse(line, number);
    const std::string_view name = firstWord(line);
    switch (result.kind) {
        case Kind::Blank:
            check(name.empty() || name.front() == '#');
            return;
        case Kind::Error:
            check(!result.error.empty() && !name.empty());
            return;
        case Kind::Command:
            break;
    }
    const sumiro::Command& command = result.command;
    check(command.spec != nullptr && command.name() == name && command.line == number);
    std::string written(name);
    for (const std::string& argument : command.args) {
        check(!argument.empty() && line.find(argument) != std::string_view::npos);
        written += " " + argument;
    }
    const auto again = parser.parse(written, number);
    check(again.kind == Kind::Command && again.command.spec == command.spec &&
          again.command.args == command.args);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sumiro::CommandParser parser(sumiro::Player::commands());
    std::string_view script(reinterpret_cast<const char*>(data), size);
    for (int number = 1; !script.empty(); ++number) {
        const std::size_t end = script.find('\n');
        checkLine(parser, script.substr(0, end), number);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    }
    return 0;
}
