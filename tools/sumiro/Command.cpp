/*
 * Hands out a parsed command's arguments by position and converts them to numbers only when asked.
 */
#include "Command.h"

#include <charconv>

namespace sumiro {

std::string_view Command::name() const {
    return spec ? spec->name() : std::string_view();
}

const std::string& Command::arg(std::size_t i) const {
    // Static, so the reference returned for an index past the end outlives the call.
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

double Command::number(std::size_t i) const {
    const std::string& text = arg(i);
    // A missing argument leaves this 0 in place.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

long long Command::integer(std::size_t i) const {
    const std::string& text = arg(i);
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace sumiro
