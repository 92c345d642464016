/*
 * Estimates text size without a font: an ASCII character is half the font size wide, any other
 * code point the full size, and a line is 1.2 font sizes high. Lines break at newlines and, when
 * maxWidth is above zero, between code points rather than words.
 */
#include "ember/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace ember {

namespace {

// Advances of each line, in units of the font size; a UTF-8 lead byte starts a code point.
std::vector<float> lineWidths(const std::string& utf8, float fontSize, float maxWidth) {
    std::vector<float> lines;
    if (utf8.empty()) return lines;
    float width = 0;
    bool lineHasText = false;
    for (unsigned char c : utf8) {
        if (c == '\n') {
            lines.push_back(width);
            width = 0;
            lineHasText = false;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        float advance = (c < 0x80 ? 0.5f : 1.0f) * fontSize;
        // At size 20 and maxWidth 25, "abcd" becomes two lines of 20. lineHasText lets a first
        // character wider than maxWidth stay on its line instead of leaving an empty one before
        // it.
        if (maxWidth > 0 && lineHasText && width + advance > maxWidth) {
            lines.push_back(width);
            width = 0;
        }
        width += advance;
        lineHasText = true;
    }
    // Pushed even when empty, so "a\n" counts as two lines.
    lines.push_back(width);
    return lines;
}

}  // namespace

Size TextMetrics::measure(const std::string& utf8, float fontSize, float maxWidth) {
    std::vector<float> lines = lineWidths(utf8, fontSize, maxWidth);
    if (lines.empty()) return Size::ZERO;
    float widest = *std::max_element(lines.begin(), lines.end());
    return Size(widest, static_cast<float>(static_cast<double>(lines.size()) * fontSize * 1.2));
}

int TextMetrics::lineCount(const std::string& utf8, float fontSize, float maxWidth) {
    return static_cast<int>(lineWidths(utf8, fontSize, maxWidth).size());
}

}  // namespace ember
