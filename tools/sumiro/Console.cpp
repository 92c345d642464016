#include "Console.h"

#include <string>

#include "GameLog.h"
#include "Player.h"

namespace sumiro {

Console::Console(Player& player, ReplyWriter& writer, GameLog* replyLog)
    : player_(player), writer_(writer), replyLog_(replyLog), parser_(Player::commands()) {}

int Console::run(std::istream& in, bool stopAtFailure) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        bool quit = false;
        const bool ok = runLine(line, number, quit);
        if (!ok && stopAtFailure) return 1;
        if (quit) break;
    }
    return 0;
}

bool Console::runLine(const std::string& line, int number, bool& quit) {
    const CommandParser::Result parsed = parser_.parse(line, number);
    switch (parsed.kind) {
        case CommandParser::Result::Kind::Blank:
            return true;
        case CommandParser::Result::Kind::Error:
            writer_.writeError(number, parsed.error);
            return false;
        case CommandParser::Result::Kind::Command:
            break;
    }
    if (replyLog_) replyLog_->keep();
    Reply reply = player_.run(parsed.command);
    if (replyLog_) reply.log = replyLog_->takeKept();
    writer_.write(parsed.command, reply);
    quit = reply.quit;
    return reply.ok;
}

}  // namespace sumiro
