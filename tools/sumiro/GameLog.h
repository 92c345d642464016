#pragma once

#include <ostream>

#include "Reply.h"

namespace sumiro {

/// The game's log lines for the length of a session, each tied to the frame it came in.
///
/// They are written to the stream at once as "log: frame N: text", or dropped when quiet;
/// while a command's lines are being kept (JSON mode), they wait for its reply instead.
class GameLog {
public:
    /// Takes over the engine's log.
    GameLog(std::ostream& out, bool quiet);
    /// Gives the engine back its own log (standard error).
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    /// From now on lines are kept, not written.
    void keep();
    /// The lines kept since keep(), as [{"frame": N, "text": "..."}]; writing resumes.
    Json takeKept();

private:
    void add(const std::string& line);

    std::ostream& out_;
    bool quiet_;
    bool keeping_ = false;
    Json kept_ = Json::array();
};

}  // namespace sumiro
