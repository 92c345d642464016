#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ember/Types.h"

// Shared string and number helpers. Arguments are never changed.
namespace Vantor::Common {

// Every occurrence of pattern replaced, left to right; text produced by a replacement is never matched
// again. An empty pattern leaves the text unchanged.
std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement);

// The pieces between the separators; empty pieces stay, so there is always at least one piece.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);

// The pieces with the separator between each two of them; an empty list gives the empty text.
std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator);

// The decimal text of a number or of an enumeration's value, as a string stream writes it.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T> std::string to_string(T value) {
    if constexpr (std::is_enum_v<T>) {
        return to_string(+static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return std::to_string(value);  // the same digits, without building a stream per call
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}

// The characters as text (an empty text for none).
std::string to_string(const char* characters);

// The leading decimal integer as "%d" reads it: white space skipped, optional sign, the rest ignored.
// 0 when no number leads; a number beyond the int range is clamped to it.
int stoi(const std::string& text);

// The nearest multiple of ten, halves rounding up (14 -> 10, 15 -> 20, -6 -> -10).
int round(int n);

// The rectangle with its origin moved by offset and its size kept.
ember::Rect rectAdd(const ember::Rect& rect, const ember::Vec2& offset);

// Whether the whole text is empty or white space only.
bool isEmptyString(const std::string& text);

}  // namespace Vantor::Common
