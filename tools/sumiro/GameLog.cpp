/*
 * Routes each engine log line through a sink installed for the object's lifetime, and writes it at
 * once, drops it, or holds it as JSON until takeKept().
 */
#include "GameLog.h"

#include <utility>

#include "ember/Log.h"
#include "ember/Stage.h"

namespace sumiro {

GameLog::GameLog(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {
    // The sink captures this, so the destructor has to replace it before the object goes.
    ember::setLogSink([this](const std::string& line) { add(line); });
}

GameLog::~GameLog() {
    ember::setLogSink({});
}

void GameLog::keep() {
    keeping_ = true;
}

Json GameLog::takeKept() {
    keeping_ = false;
    return std::exchange(kept_, Json::array());
}

void GameLog::add(const std::string& line) {
    const auto frame = ember::Stage::getInstance()->getFrameCount();
    if (keeping_) {
        kept_.push_back({{"frame", frame}, {"text", line}});
        return;
    }
    if (!quiet_) out_ << "log: frame " << frame << ": " << line << '\n' << std::flush;
}

}  // namespace sumiro
