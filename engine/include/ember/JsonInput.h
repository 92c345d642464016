#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// Checked readers for our JSON data files (scene files, the picture manifest). Nothing here
/// throws: a syntax error is logged with its byte position, and a value of the wrong type or out
/// of range is a false result that the caller reports with its own context.
class JsonInput {
public:
    using Json = nlohmann::json;

    /// The parsed document, or nullopt after one line "<who>: <name>: invalid JSON at byte N: ...",
    /// N counting from 1 (so the end of an input of n bytes is n + 1), as the column does.
    static std::optional<Json> parse(std::string_view text, const std::string& nameForLogs, const char* who);
    /// The same without the log line: nullopt with "invalid JSON at byte N: ..." in error.
    static std::optional<Json> parse(std::string_view text, std::string& error);
    /// Any JSON number that fits a float.
    static bool toFloat(const Json& value, float& out);
    /// A JSON integer that fits an int (no fractions).
    static bool toInt(const Json& value, int& out);
    /// A two-element array of numbers that fit floats, such as [x, y].
    static bool toPair(const Json& value, float& first, float& second);
};

}  // namespace ember
