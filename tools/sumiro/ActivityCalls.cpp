#include "ActivityCalls.h"

#include <algorithm>

namespace sumiro {

namespace {

StandInActivity& activity() {
    return StandInActivity::getInstance();
}

/// The text with its line breaks and backslashes written as escapes.
std::string escaped(const std::string& text) {
    // Doubling the backslash keeps two texts apart: a line break becomes \n, but a backslash
    // followed by n becomes \\n.
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

/// An argument as a script writes it: the text escaped, or the number in decimal.
std::string wordFor(const StandInActivity::Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return escaped(*text);
    return std::to_string(std::get<int>(argument));
}

bool matches(const StandInActivity::Call& call, const std::string& method,
             std::span<const std::string> arguments) {
    // The size check also protects std::equal, which reads as many call arguments as there are
    // words. Fewer words match by their start: "two 8" fits a call with two, 8, 1.
    if (call.method != method || arguments.size() > call.arguments.size()) return false;
    return std::equal(arguments.begin(), arguments.end(), call.arguments.begin(),
                      [](const std::string& word, const StandInActivity::Argument& argument) {
                          return word == wordFor(argument);
                      });
}

}  // namespace

std::vector<ActivityCalls::Call> ActivityCalls::takeAll() {
    const std::span<const Call> calls = pending();
    // Copied before the record is cleared, since the span only points into it.
    std::vector<Call> taken(calls.begin(), calls.end());
    // Forgetting them keeps a long session's record short.
    activity().clearCalls();
    // Has to go back together with the record; an old count of 2 would hide the next two calls.
    reported_ = 0;
    return taken;
}

std::optional<ActivityCalls::Call> ActivityCalls::takeFirst(const std::string& method,
                                                            std::span<const std::string> arguments) {
    const std::span<const Call> calls = pending();
    const auto found = std::find_if(calls.begin(), calls.end(),
                                    [&](const Call& call) { return matches(call, method, arguments); });
    if (found == calls.end()) return std::nullopt;
    // With nothing reported and a match at index 1 the count becomes 2, so the call before the
    // match is passed too.
    reported_ += static_cast<std::size_t>(found - calls.begin()) + 1;
    return *found;
}

std::span<const ActivityCalls::Call> ActivityCalls::pending() const {
    const std::vector<Call>& calls = activity().getCalls();
    // The count is limited to the record's size, because subspan needs an offset within the span.
    return std::span<const Call>(calls).subspan(std::min(reported_, calls.size()));
}

Json ActivityCalls::toJson(const Call& call) {
    Json arguments = Json::array();
    for (const StandInActivity::Argument& argument : call.arguments) {
        // Visiting keeps the argument's type, so a number stays a number in the JSON.
        std::visit([&arguments](const auto& value) { arguments.push_back(value); }, argument);
    }
    return {{"method", call.method}, {"signature", call.signature}, {"arguments", std::move(arguments)}};
}

std::string ActivityCalls::describe(const Call& call) {
    return escaped(call.describe());
}

}  // namespace sumiro
