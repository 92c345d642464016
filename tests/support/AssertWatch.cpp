/*
 * Picks the assertion lines out of the captured log and reports those without a declared piece, on
 * request and once more at destruction.
 */
#include "AssertWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sumiro::test {

namespace {
constexpr char kAssertLine[] = "Assert failed";
}  // namespace

AssertWatch::~AssertWatch() {
    check();
}

void AssertWatch::expect(const std::string& piece) {
    expected_.push_back(piece);
}

void AssertWatch::check() {
    for (const std::string& line : heard_.lines()) {
        if (line.starts_with(kAssertLine) && !isExpected(line))
            ADD_FAILURE() << "the game logged an assertion the test does not expect: " << line;
    }
    // Without this, a line reported by an explicit check would be reported again by the
    // destructor.
    heard_.clear();
}

bool AssertWatch::isExpected(const std::string& line) const {
    return std::any_of(expected_.begin(), expected_.end(),
                       [&line](const std::string& piece) { return line.find(piece) != std::string::npos; });
}

}  // namespace sumiro::test
