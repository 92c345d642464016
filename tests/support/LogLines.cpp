#include "LogLines.h"

#include <algorithm>

#include "ember/Log.h"

namespace sumiro::test {

namespace {
// Every capture alive now, oldest first; each hears every line.
std::vector<LogLines*>& captures() {
    static std::vector<LogLines*> alive;
    return alive;
}
}  // namespace

LogLines::LogLines() {
    captures().push_back(this);
    // Installed again at each new capture: a reset of the process drops the engine's sink.
    ember::setLogSink([](const std::string& line) {
        for (LogLines* capture : captures())
            capture->lines_.push_back(line);
    });
}

LogLines::~LogLines() {
    auto& alive = captures();
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
    if (alive.empty()) ember::setLogSink({});
}

bool LogLines::contains(const std::string& text) const {
    return count({text}) > 0;
}

std::size_t LogLines::count(std::initializer_list<std::string> pieces) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&pieces](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(), [&line](const std::string& piece) {
                return line.find(piece) != std::string::npos;
            });
        }));
}

}  // namespace sumiro::test
