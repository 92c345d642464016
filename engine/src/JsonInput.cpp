/*
 * Parses JSON text without throwing and reads numbers out of it with range checks. A failed parse
 * is repeated with a SAX handler, so the cost of finding the position and reason falls only on bad
 * input. The converters return false on a wrong type or range and then leave their outputs
 * untouched.
 */
#include "ember/JsonInput.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "ember/Log.h"

namespace ember {

namespace {

using Json = JsonInput::Json;

// Walks the text a second time, only after a failed parse, to learn where and why it failed.
class ErrorProbe : public nlohmann::json_sax<Json> {
public:
    std::size_t position = 0;
    std::string reason;

    // The value handlers return true to keep the parser going until it reaches the error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t where, const std::string&,
                     const nlohmann::detail::exception& error) override {
        position = where;
        reason = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (auto tag = reason.find("] ");
            reason.rfind("[json.exception", 0) == 0 && tag != std::string::npos) {
            // The 2 covers the "] " itself, so the reason starts at the first word of the message.
            reason.erase(0, tag + 2);
        }
        return false;
    }
};

}  // namespace

std::optional<Json> JsonInput::parse(std::string_view text, const std::string& nameForLogs, const char* who) {
    std::string error;
    std::optional<Json> document = parse(text, error);
    if (!document) log("%s: %s: %s", who, nameForLogs.c_str(), error.c_str());
    return document;
}

std::optional<Json> JsonInput::parse(std::string_view text, std::string& error) {
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_discarded()) return document;
    ErrorProbe probe;
    Json::sax_parse(text, &probe);
    error = "invalid JSON at byte " + std::to_string(probe.position) + ": " + probe.reason;
    return std::nullopt;
}

bool JsonInput::toFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Checked before the cast, since converting a double outside float's range is undefined: 1e39
    // is refused.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return false;
    out = static_cast<float>(number);
    return true;
}

bool JsonInput::toInt(const Json& value, int& out) {
    // Tested first because the library also counts unsigned values as integers. Read as int64_t,
    // 18446744073709551615 would typically turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) return false;
    } else {
        // Floating-point numbers are refused, even whole ones such as 3.0.
        return false;
    }
    out = value.get<int>();
    return true;
}

bool JsonInput::toPair(const Json& value, float& first, float& second) {
    if (!value.is_array() || value.size() != 2) return false;
    // Goes through locals, so a bad second element does not leave the first output changed.
    float a = 0, b = 0;
    if (!toFloat(value[0], a) || !toFloat(value[1], b)) return false;
    first = a;
    second = b;
    return true;
}

}  // namespace ember
