#pragma once

#include <functional>
#include <string>

namespace ember {

/// Writes one printf-style line to the log sink (stderr by default). Never truncates.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Replaces the log sink; an empty function restores stderr. Lines come without the newline.
void setLogSink(std::function<void(const std::string&)> sink);

/// Logs a failed assertion (message, then file, function and line) and returns false.
bool assertFailed(const std::string& message, const char* file, const char* function, int line);

}  // namespace ember

/// Logs when cond is false and carries on; evaluates to cond, so `if (!EMBER_ASSERT(...)) return;` works.
#define EMBER_ASSERT(cond, msg) \
    (static_cast<bool>(cond) ? true : ::ember::assertFailed((msg), __FILE__, __func__, __LINE__))
