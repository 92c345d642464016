#include "LogLines.h"

#include <algorithm>

#include "ember/Log.h"

namespace sumiro::test {

LogLines::LogLines() {
    ember::setLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogLines::~LogLines() {
    ember::setLogSink({});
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
