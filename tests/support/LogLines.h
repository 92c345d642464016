#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace sumiro::test {

/// Collects the engine's log lines while alive; captures alive at the same time each get every line.
class LogLines {
public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    /// Whether some line contains the text.
    bool contains(const std::string& text) const;
    /// How many lines hold every one of the pieces.
    std::size_t count(std::initializer_list<std::string> pieces) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace sumiro::test
