/*
 * Finds a particle system's duration by searching the plist text for its key and reading the
 * number element that follows, without parsing the XML. A missing file, a missing key, a malformed
 * number and a negative one all come out as ENDLESS, so callers have no error to handle.
 */
#include "ember/ParticleFile.h"

#include <charconv>
#include <cmath>

#include "ember/FileUtils.h"
#include "ember/Log.h"

namespace ember {

namespace {

constexpr std::string_view DURATION_KEY = "<key>duration</key>";

constexpr std::string_view SPACE = " \t\r\n";

std::string_view skipSpace(std::string_view text) {
    const auto first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trim(std::string_view text) {
    text = skipSpace(text);
    // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(SPACE) + 1);
}

// The text between <tag> and </tag> at the start of the text, for <real> or <integer>.
std::string_view numberElement(std::string_view text) {
    for (std::string_view tag : {std::string_view("real"), std::string_view("integer")}) {
        const std::string open = "<" + std::string(tag) + ">";
        const std::string close = "</" + std::string(tag) + ">";
        if (text.substr(0, open.size()) != open) continue;
        const auto end = text.find(close, open.size());
        // An unclosed element gives empty text, which durationFromText then reports as not a
        // number.
        if (end == std::string_view::npos) return {};
        return trim(text.substr(open.size(), end - open.size()));
    }
    return {};
}

}  // namespace

float ParticleFile::readDuration(const std::string& fileName) {
    const std::string path = FileUtils::getInstance()->fullPathForResource(fileName);
    if (path.empty()) {
        log("ParticleFile: cannot find %s; treated as endless", fileName.c_str());
        return ENDLESS;
    }
    return durationFromText(FileUtils::getInstance()->getStringFromFile(path), fileName);
}

float ParticleFile::durationFromText(std::string_view plist, const std::string& nameForLogs) {
    const auto key = plist.find(DURATION_KEY);
    if (key == std::string_view::npos) return ENDLESS;
    const std::string_view number = numberElement(skipSpace(plist.substr(key + DURATION_KEY.size())));
    float duration = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), duration);
    // from_chars stops at the first character it cannot use: "1.5s" yields 1.5 with end at the
    // "s", so only the comparison of end refuses it.
    const bool whole = !number.empty() && error == std::errc() && end == number.data() + number.size();
    // from_chars also accepts "inf" and "nan", hence the separate test.
    if (!whole || !std::isfinite(duration)) {
        log("ParticleFile: %s: \"duration\" is not a number; treated as endless", nameForLogs.c_str());
        return ENDLESS;
    }
    return duration < 0 ? ENDLESS : duration;
}

}  // namespace ember
