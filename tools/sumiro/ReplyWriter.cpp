/*
 * Turns a command and its reply into output, as text or JSON according to the flag fixed at
 * construction. Both public writers end in writeText() or writeJson(); an unreadable line is first
 * wrapped in a failed Reply so it takes the same path.
 */
#include "ReplyWriter.h"

#include <string>

namespace sumiro {

ReplyWriter::ReplyWriter(std::ostream& out, bool json) : out_(out), json_(json) {}

void ReplyWriter::write(const Command& command, const Reply& reply) {
    if (json_) {
        writeJson(command.line, command.name(), reply);
    } else {
        writeText(command.line, command.name(), reply);
    }
}

void ReplyWriter::writeError(const Command& command, std::string_view message) {
    const Reply reply = Reply::failure(std::string(message));
    if (json_) {
        writeJson(command.line, command.name(), reply);
    } else {
        // The empty name drops the command prefix, because the message already names the command.
        writeText(command.line, "", reply);
    }
}

void ReplyWriter::flush() {
    out_.flush();
}

void ReplyWriter::writeText(int line, std::string_view name, const Reply& reply) {
    if (!reply.ok) {
        out_ << "line " << line << ": ";
        if (!name.empty()) out_ << name << ": ";
        out_ << reply.message << '\n';
        return;
    }
    if (!reply.message.empty()) out_ << reply.message << '\n';
    out_ << reply.detail;
    // Ends the detail with exactly one added newline only when it lacks its own.
    if (!reply.detail.empty() && reply.detail.back() != '\n') out_ << '\n';
}

void ReplyWriter::writeJson(int line, std::string_view name, const Reply& reply) {
    Json object = Json::object();
    object["line"] = line;
    object["command"] = std::string(name);
    object["ok"] = reply.ok;
    object[reply.ok ? "message" : "error"] = reply.message;
    // Data is merged at the top level, so a key such as "ok" here would replace the value set
    // above.
    for (const auto& [key, value] : reply.data.items()) {
        object[key] = value;
    }
    if (!reply.log.empty()) object["log"] = reply.log;
    // Node names and texts come from files and users: never let bad UTF-8 end the session.
    out_ << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace sumiro
