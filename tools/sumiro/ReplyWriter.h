#pragma once

#include <ostream>
#include <string_view>

#include "Command.h"
#include "Reply.h"

namespace sumiro {

/// Writes answers either as text for people or, for programs, as one JSON object a line.
///
/// Text: a success prints its message and detail; a failure prints "line N: command: reason".
/// JSON: {"line", "command", "ok", then "message" or "error", then the reply's data; then "log"
/// when the command made the game log}. Answers are written unflushed; see flush().
class ReplyWriter {
public:
    ReplyWriter(std::ostream& out, bool json);

    /// The answer to a command that ran (or was refused by the player).
    void write(const Command& command, const Reply& reply);
    /// A line that could not be read as a command (command has no row when it names none); the
    /// message names the command itself.
    void writeError(const Command& command, std::string_view message);
    /// Hands the answers written so far to the reader.
    void flush();

private:
    void writeText(int line, std::string_view name, const Reply& reply);
    void writeJson(int line, std::string_view name, const Reply& reply);

    std::ostream& out_;
    bool json_;
};

}  // namespace sumiro
