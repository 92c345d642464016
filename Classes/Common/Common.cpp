/*
 * Small stateless helpers that split, join, search and convert text, round integers and shift
 * rectangles; the CSV table in this program builds its reading and writing of cells on several of
 * them.
 */
#include "Common/Common.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <regex>

namespace Vantor::Common {

std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement) {
    // An empty pattern matches at every position, so without this return the loop below would
    // never end.
    if (pattern.empty()) return text;
    std::string result = text;
    for (auto at = result.find(pattern); at != std::string::npos;
         at = result.find(pattern, at + replacement.size())) {
        result.replace(at, pattern.size(), replacement);
    }
    return result;
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    // As in replaceString, an empty separator would be found at the same place forever.
    if (separator.empty()) return {text};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is added even when it is empty: "a," gives "a" and "", and
    // an empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) result += separator;
        result += pieces[i];
    }
    return result;
}

std::string to_string(const char* characters) {
    // Building a std::string from a null pointer is undefined, hence the test.
    return characters ? std::string(characters) : std::string();
}

int stoi(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One past the int range is enough to know that the result clamps.
    constexpr long long limit = static_cast<long long>(INT_MAX) + 2;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Capping after each digit keeps the product far inside long long, however many digits
        // follow. The cap still exceeds the magnitude of INT_MIN, so -2147483648 comes out exact
        // and anything lower clamps.
        value = std::min(value * 10 + (text[i] - '0'), limit);
    }
    return static_cast<int>(std::clamp(negative ? -value : value, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

int round(int n) {
    // Widening before adding 5 avoids int overflow near INT_MAX. Floor rather than truncation
    // makes negatives work: -6 gives floor(-0.1) = -1, hence -10, while -5 gives 0.
    const float tens = std::floor(static_cast<float>(static_cast<long long>(n) + 5) / 10.0f);
    return static_cast<int>(std::clamp(static_cast<double>(tens) * 10.0, static_cast<double>(INT_MIN),
                                       static_cast<double>(INT_MAX)));
}

ember::Rect rectAdd(const ember::Rect& rect, const ember::Vec2& offset) {
    ember::Rect moved = rect;
    moved.origin = rect.origin + offset;
    return moved;
}

bool isEmptyString(const std::string& text) {
    static const std::regex blank("\\s*|\\n*");
    // The regex engine recurses once per character, so a long text is matched slice by slice; the
    // expression only asks whether every character is white space, which the slices answer alike.
    constexpr std::size_t slice = 1024;
    // An empty text never enters the loop and so counts as blank.
    for (std::size_t start = 0; start < text.size(); start += slice) {
        if (!std::regex_match(text.substr(start, slice), blank)) return false;
    }
    return true;
}

}  // namespace Vantor::Common
