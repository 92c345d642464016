/*
 * Runs a session line by line: the parser turns a line into a command, the player runs it and the
 * writer puts out the reply. Each step returns whether it succeeded, which run folds into the exit
 * status and, if asked, uses to stop. The end of the input, a read error and a quitting command
 * all end the loop through one flag.
 */
#include "Console.h"

#include <string>

#include "GameLog.h"
#include "LineReader.h"
#include "Player.h"

namespace sumiro {

namespace {

constexpr const char* kPrompt = "> ";

}  // namespace

Console::Console(Player& player, ReplyWriter& writer, GameLog* replyLog, std::ostream& errors)
    : player_(player), writer_(writer), replyLog_(replyLog), errors_(errors), parser_(Player::commands()) {}

int Console::run(std::istream& in, const Input& input) {
    LineReader reader(in);
    bool failed = false;
    bool done = false;
    // Blank and overlong lines are counted too, so the number in a message is the line's place in
    // the input.
    for (int number = 1; !done; ++number) {
        const bool ok = runNext(reader, input, number, done);
        if (input.flushEach) writer_.flush();
        failed = failed || !ok;
        if (!ok && input.stopAtFailure) break;
    }
    writer_.flush();
    return failed ? 1 : 0;
}

bool Console::runNext(LineReader& reader, const Input& input, int number, bool& done) {
    if (reader.mayWait()) {
        writer_.flush();  // whoever feeds the input may wait for the answers first
        if (input.prompt) errors_ << kPrompt << std::flush;
    }
    std::string line;
    switch (reader.next(line)) {
        case LineReader::Status::End:
            done = true;
            return true;
        case LineReader::Status::Failed:
            done = true;
            // Printed even for an input without a name, unlike the failures that go through
            // report.
            errors_ << "sumiro: cannot read " << (input.name.empty() ? "-" : input.name) << ": "
                    << reader.error() << "\n";
            return false;
        case LineReader::Status::TooLong: {
            const std::string message =
                "the line is longer than " + std::to_string(LineReader::MAX_LINE) + " bytes";
            // The text was never parsed, so the command has no table row and carries only the line
            // number. done stays false, and the run may go on.
            writer_.writeError(Command{nullptr, number, {}}, message);
            report(input, number, message);
            return false;
        }
        case LineReader::Status::Line:
            break;
    }
    return runLine(line, number, input, done);
}

bool Console::runLine(const std::string& line, int number, const Input& input, bool& quit) {
    const CommandParser::Result parsed = parser_.parse(line, number);
    switch (parsed.kind) {
        case CommandParser::Result::Kind::Blank:
            return true;
        case CommandParser::Result::Kind::Error:
            writer_.writeError(parsed.command, parsed.error);
            report(input, number, parsed.error);
            return false;
        case CommandParser::Result::Kind::Command:
            break;
    }
    // Has to come before the command runs, with takeKept after it, so that the lines logged in
    // between land in this reply.
    if (replyLog_) replyLog_->keep();
    Reply reply = player_.run(parsed.command);
    if (replyLog_) reply.log = replyLog_->takeKept();
    writer_.write(parsed.command, reply);
    // Set after the answer is written, so a quitting command is answered too, and its own failure
    // still counts.
    quit = reply.quit;
    if (!reply.ok) report(input, number, std::string(parsed.command.name()) + ": " + reply.message);
    return reply.ok;
}

void Console::report(const Input& input, int number, const std::string& message) {
    if (!input.name.empty()) errors_ << input.name << ":" << number << ": " << message << "\n";
}

}  // namespace sumiro
