#pragma once

#include <istream>

#include "CommandParser.h"
#include "ReplyWriter.h"

namespace sumiro {

class GameLog;
class Player;

/// Feeds lines of commands to the player and writes every answer.
class Console {
public:
    /// With a replyLog, the game's log lines that a command causes go into its answer.
    Console(Player& player, ReplyWriter& writer, GameLog* replyLog = nullptr);

    /// Runs every line of in until its end or `quit`. With stopAtFailure (a script) the first
    /// line that fails ends the run. Returns the exit status: 0, or 1 after a failure in a script.
    int run(std::istream& in, bool stopAtFailure);

private:
    /// Parses and runs one line; false when it failed.
    bool runLine(const std::string& line, int number, bool& quit);

    Player& player_;
    ReplyWriter& writer_;
    GameLog* replyLog_;
    CommandParser parser_;
};

}  // namespace sumiro
