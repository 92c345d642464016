/*
 * Formats printf-style messages and hands each line to the installed sink, or to stderr when there
 * is none.
 */
#include "ember/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace ember {

namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}

void emit(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up an argument list, so it gets a copy and the real formatting keeps the
    // original.
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        // One extra byte for the terminator vsnprintf writes, cut off again below: "ab" needs 3,
        // then shrinks to 2.
        line.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(length));
    }
    va_end(args);
    emit(line);
}

void setLogSink(std::function<void(const std::string&)> newSink) {
    sink() = std::move(newSink);
}

// Returns false so that a failed check can serve directly as a condition.
bool assertFailed(const std::string& message, const char* file, const char* function, int line) {
    log("Assert failed: %s", message.c_str());
    log("%s function:%s line:%d", file, function, line);
    return false;
}

}  // namespace ember
