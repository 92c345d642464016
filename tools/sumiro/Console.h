#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "CommandParser.h"
#include "ReplyWriter.h"

namespace sumiro {

class GameLog;
class LineReader;
class Player;

/// Feeds lines of commands to the player and writes every answer.
class Console {
public:
    /// How a run treats its input and its failures.
    struct Input {
        /// The name of a script ("-" for standard input): each failure is also reported on the
        /// error stream as "NAME:LINE: message". "" (a person at a terminal) reports none there.
        std::string name;
        /// The first failure ends the run.
        bool stopAtFailure = false;
        /// Each answer is flushed at once (a driver waits for it); else answers are flushed before
        /// the input may make the run wait, and at the end.
        bool flushEach = true;
        /// A prompt on the error stream before each line (a person at a terminal).
        bool prompt = false;
    };

    /// With a replyLog, the game's log lines that a command causes go into its answer. errors
    /// takes the script's failures, read errors and the prompt.
    Console(Player& player, ReplyWriter& writer, GameLog* replyLog, std::ostream& errors);

    /// Runs every line of in until its end or `quit`. Returns the exit status: 1 when a line
    /// failed or the input could not be read, else 0.
    int run(std::istream& in, const Input& input);

private:
    /// Reads, parses and runs one line; false when it failed. Sets done at the end of the input.
    bool runNext(LineReader& reader, const Input& input, int number, bool& done);
    /// Parses and runs one line; false when it failed.
    bool runLine(const std::string& line, int number, const Input& input, bool& quit);
    /// Reports a failed line on the error stream, for a script.
    void report(const Input& input, int number, const std::string& message);

    Player& player_;
    ReplyWriter& writer_;
    GameLog* replyLog_;
    std::ostream& errors_;
    CommandParser parser_;
};

}  // namespace sumiro
