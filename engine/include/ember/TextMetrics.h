#pragma once

#include <string>

#include "ember/Types.h"

namespace ember {

/// The deterministic text metrics: a code point below 0x80 advances 0.5 x the font size, any
/// other 1.0 x; the line height is 1.2 x the font size; lines break at line feeds and, when
/// maxWidth > 0, before a character that would pass it. Width = the longest line,
/// height = lines x line height; empty text measures (0, 0).
class TextMetrics {
public:
    static Size measure(const std::string& utf8, float fontSize, float maxWidth = 0);
    /// Number of lines the text takes.
    static int lineCount(const std::string& utf8, float fontSize, float maxWidth = 0);
};

}  // namespace ember
