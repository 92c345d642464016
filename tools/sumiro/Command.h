#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CommandSpec.h"

namespace sumiro {

/// One parsed command line: the table row it matched, where it came from, and its arguments.
struct Command {
    const CommandSpec* spec = nullptr;
    int line = 0;
    /// Every word after the command's name, fixed words included; a rest-of-line text is one entry.
    std::vector<std::string> args;

    /// The command's name ("" for a default-constructed command).
    std::string_view name() const;
    /// The i-th argument, or "" when there are fewer.
    const std::string& arg(std::size_t i) const;
    /// The i-th argument as a number; the parser has checked that it is one.
    double number(std::size_t i) const;
    /// The i-th argument as an integer; the parser has checked that it is one.
    long long integer(std::size_t i) const;
};

}  // namespace sumiro
