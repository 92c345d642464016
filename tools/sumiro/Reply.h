#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sumiro {

/// JSON with keys kept in the order they were written, so answers read top-down.
using Json = nlohmann::ordered_json;

/// The answer to one command.
struct Reply {
    bool ok = true;
    /// The session ends after this reply.
    bool quit = false;
    /// One line for people; for a failure, the reason.
    std::string message;
    /// Further lines for people (the node tree of `look`); text mode only.
    std::string detail;
    /// The same detail for programs, merged into the command's JSON line.
    Json data = Json::object();
    /// The game's log lines the command caused, when they are kept for the reply (JSON mode).
    Json log = Json::array();

    static Reply success(std::string message);
    static Reply failure(std::string message);
};

}  // namespace sumiro
