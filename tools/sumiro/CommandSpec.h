#pragma once

#include <string_view>

namespace sumiro {

class Player;
struct Command;
struct Reply;

/// One row of the command table: how the command is written, what it does, and who runs it.
///
/// The usage line is also the grammar the parser checks. After the command's name come:
///   `lit|other`    one of these words, written as is (lower-case first letter);
///   `NAME`         a placeholder; its type comes from its name (see CommandParser);
///   `[NAME]`       an optional placeholder (everything after it is optional too);
///   `[NAME...]`    zero or more of it, at the end.
struct CommandSpec {
    /// The player's member that runs the command.
    using Handler = Reply (Player::*)(const Command&);

    std::string_view usage;
    std::string_view summary;
    Handler handler = nullptr;

    /// The first word of the usage line.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

}  // namespace sumiro
