#pragma once

#include <string>

#include "ember/Log.h"

namespace fuzz {

/// Drops the engine's log lines: bad input logs at nearly every run, and the lines would bury
/// libFuzzer's own report.
inline void silenceLog() {
    ember::setLogSink([](const std::string&) {});
}

}  // namespace fuzz
