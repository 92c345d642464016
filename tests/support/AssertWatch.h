#pragma once

#include <string>
#include <vector>

#include "LogLines.h"

namespace sumiro::test {

/// Fails the running test for each "Assert failed" line logged while the watch is alive that no
/// declared piece matches: an assertion that fires unnoticed hides a fault.
class AssertWatch {
public:
    AssertWatch() = default;
    ~AssertWatch();
    AssertWatch(const AssertWatch&) = delete;
    AssertWatch& operator=(const AssertWatch&) = delete;

    /// Declares that assertion lines containing the piece may fire.
    void expect(const std::string& piece);
    /// Adds a failure for each undeclared assertion line heard so far, then forgets the lines.
    void check();

private:
    bool isExpected(const std::string& line) const;

    LogLines heard_;
    std::vector<std::string> expected_;
};

}  // namespace sumiro::test
