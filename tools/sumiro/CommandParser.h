#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Command.h"
#include "CommandSpec.h"

namespace sumiro {

/// Reads one line of input into a Command checked against the rows of the command table.
///
/// Placeholder types, by name: X Y X1 Y1 X2 Y2 LO HI are numbers; SECONDS and TIMEOUT are numbers
/// of seconds (0 to 86400); N and ID are integers; TEXT and SUBSTRING take the rest of the line as is;
/// any other placeholder (NAME, CLASS, ITEM, ...) is one word. Blank lines and lines starting
/// with '#' are skipped.
class CommandParser {
public:
    /// What one line turned out to be.
    struct Result {
        enum class Kind { Blank, Command, Error };
        Kind kind = Kind::Blank;
        /// For an error: its line, and its row when the name is a command's (without arguments).
        sumiro::Command command;
        /// For an error: the reason and the usage, without the line number.
        std::string error;
    };

    /// The table must outlive the parser: commands point at their row.
    explicit CommandParser(std::span<const CommandSpec> table);

    /// Parses one line; lineNumber is copied into the command.
    Result parse(std::string_view line, int lineNumber) const;

private:
    enum class SlotType { Choice, Number, Seconds, Integer, Word, Rest };
    /// One piece of a usage line after the command's name.
    struct Slot {
        SlotType type = SlotType::Word;
        std::string label;
        std::vector<std::string> choices;
        bool optional = false;
        bool repeated = false;
    };
    /// A table row with its usage line compiled into slots.
    struct Form {
        const CommandSpec* spec = nullptr;
        std::vector<Slot> slots;
    };
    /// A word of the input line and where it starts.
    struct Token {
        std::string_view text;
        std::size_t offset = 0;
    };
    /// Why a form does not fit, and how many words it had read by then.
    struct Failure {
        std::size_t position = 0;
        std::string reason;
    };

    static std::vector<Slot> compile(std::string_view usage);
    static SlotType typeOf(std::string_view label);
    static std::vector<Token> split(std::string_view line);
    static std::optional<std::string> check(const Slot& slot, std::string_view word);
    static std::optional<Failure> match(const Form& form, const std::vector<Token>& tokens,
                                        std::string_view line, std::vector<std::string>& args);
    static Result error(std::string message, const CommandSpec* spec, int lineNumber);

    std::vector<Form> forms_;
};

}  // namespace sumiro
