/*
 * Checks input lines against usage texts that double as a grammar. The constructor compiles each
 * table row into a form, which is a list of slots; parse splits a line into words, tries the forms
 * with the right name in table order and returns the first that fits. A form that does not fit
 * tells at which word it gave up, and the forms that got furthest supply the error message. Words
 * are views into the line while it is read, but arguments are copied, so a command does not need
 * the line afterwards.
 */
#include "CommandParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace sumiro {

namespace {

// Carriage return counts as a blank, so a line ending in "\r" reads like one without it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A day of game time: far beyond any script, and its frames still fit an int.
constexpr double kMaxSeconds = 86400;

/// A decimal number that is finite even as a float (coordinates become floats).
std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so comparing end refuses `12x`. The
    // range test is a negated <= because a comparison with nan is false, which makes it refuse nan
    // as well.
    if (status != std::errc() || end != word.data() + word.size() ||
        !(std::abs(value) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return value;
}

// Refuses `1.5`, where reading stops at the point, and values too large for a long long.
bool isInteger(std::string_view word) {
    long long value = 0;
    const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
    return status == std::errc() && end == word.data() + word.size();
}

std::string joined(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : std::string(separator)) + word;
    }
    return text;
}

}  // namespace

CommandParser::CommandParser(std::span<const CommandSpec> table) {
    for (const CommandSpec& spec : table)
        forms_.push_back({&spec, compile(spec.usage)});
}

// Turns a usage text into slots, skipping the name. For example, `go on|off [N]` gives a Choice
// slot with the choices on and off, then an optional Integer slot labelled N.
std::vector<CommandParser::Slot> CommandParser::compile(std::string_view usage) {
    std::vector<Slot> slots;
    // Stays true once a bracket was seen, since match stops at the first optional slot without a
    // word and would never ask for a required one behind it.
    bool optional = false;
    for (const Token& token : split(usage)) {
        if (token.offset == 0) continue;  // the command's name
        std::string_view text = token.text;
        Slot slot;
        if (text.front() == '[') {
            optional = true;
            // Cuts the first and last character, so a bracket has to close within the same word of
            // the usage text.
            text = text.substr(1, text.size() - 2);
            if (text.ends_with("...")) {
                slot.repeated = true;
                text.remove_suffix(3);
            }
        }
        slot.optional = optional;
        slot.label = std::string(text);
        slot.type = typeOf(text);
        // At the last choice find returns npos, which min turns into the text's length, and start
        // then passes the end. For `on|off`, start goes 0, 3, 7 and the loop ends because 7 is
        // more than the length 6.
        for (std::size_t start = 0; slot.type == SlotType::Choice && start <= text.size();) {
            const std::size_t bar = std::min(text.find('|', start), text.size());
            slot.choices.emplace_back(text.substr(start, bar - start));
            start = bar + 1;
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

CommandParser::SlotType CommandParser::typeOf(std::string_view label) {
    if (label.empty() || label.front() < 'A' || label.front() > 'Z') return SlotType::Choice;
    static constexpr std::pair<std::string_view, SlotType> kTypes[] = {
        {"X", SlotType::Number},        {"Y", SlotType::Number},       {"X1", SlotType::Number},
        {"Y1", SlotType::Number},       {"X2", SlotType::Number},      {"Y2", SlotType::Number},
        {"LO", SlotType::Number},       {"HI", SlotType::Number},      {"SECONDS", SlotType::Seconds},
        {"TIMEOUT", SlotType::Seconds}, {"N", SlotType::Integer},      {"ID", SlotType::Integer},
        {"TEXT", SlotType::Rest},       {"SUBSTRING", SlotType::Rest},
    };
    // Labels have to match whole. A placeholder that is not in this table becomes a Word and takes
    // any text unchecked.
    for (const auto& [name, type] : kTypes) {
        if (name == label) return type;
    }
    return SlotType::Word;
}

// Keeps each word's offset so that match can later cut the rest of the line from the original
// text.
std::vector<CommandParser::Token> CommandParser::split(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i]))
            ++i;
        // Trailing blanks would otherwise add an empty word; other code calls front() on a word's
        // text and relies on it having a character.
        if (i > start) tokens.push_back({line.substr(start, i - start), start});
    }
    return tokens;
}

// Returns the complaint about a word, or nothing when the word fits the slot.
std::optional<std::string> CommandParser::check(const Slot& slot, std::string_view word) {
    const std::string got = ", got '" + std::string(word) + "'";
    switch (slot.type) {
        case SlotType::Choice:
            for (const std::string& choice : slot.choices) {
                if (choice == word) return std::nullopt;
            }
            return "expected " + joined(slot.choices, "|") + got;
        case SlotType::Number:
            if (toNumber(word)) return std::nullopt;
            return slot.label + " must be a number" + got;
        case SlotType::Seconds:
            if (const auto value = toNumber(word); value && *value >= 0 && *value <= kMaxSeconds) {
                return std::nullopt;
            }
            return slot.label + " must be a number of seconds from 0 to 86400" + got;
        case SlotType::Integer:
            if (isInteger(word)) return std::nullopt;
            return slot.label + " must be an integer" + got;
        case SlotType::Word:
        case SlotType::Rest:
            return std::nullopt;
    }
    return std::nullopt;
}

// Fills args as it goes, so they may be half filled on failure; parse gives each form a new result
// for that reason.
std::optional<CommandParser::Failure> CommandParser::match(const Form& form, const std::vector<Token>& tokens,
                                                           std::string_view line,
                                                           std::vector<std::string>& args) {
    // Word 0 is the command's name, which parse has already compared.
    std::size_t next = 1;
    for (const Slot& slot : form.slots) {
        if (next >= tokens.size()) {
            if (slot.optional) break;
            // The position equals the number of words here, so a form that merely ran out of words
            // ranks above one that stumbled over a word.
            return Failure{next, "missing " + slot.label};
        }
        if (slot.type == SlotType::Rest) {
            // Cut from the line rather than joined from words, so runs of blanks inside the text
            // survive and only those at its end go.
            args.emplace_back(trim(line.substr(tokens[next].offset)));
            next = tokens.size();
            continue;
        }
        do {
            if (auto reason = check(slot, tokens[next].text)) return Failure{next, std::move(*reason)};
            args.emplace_back(tokens[next].text);
            ++next;
        } while (slot.repeated && next < tokens.size());
    }
    if (next < tokens.size()) return Failure{next, "unexpected '" + std::string(tokens[next].text) + "'"};
    return std::nullopt;
}

CommandParser::Result CommandParser::parse(std::string_view line, int lineNumber) const {
    const std::vector<Token> tokens = split(line);
    // Only a '#' that begins the first word makes a comment; further along the line it is ordinary
    // text.
    if (tokens.empty() || tokens.front().text.front() == '#') return {};

    const std::string_view name = tokens.front().text;
    std::optional<Failure> best;
    std::vector<const Form*> bestForms;
    for (const Form& form : forms_) {
        if (form.spec->name() != name) continue;
        Result result;
        result.kind = Result::Kind::Command;
        result.command.spec = form.spec;
        result.command.line = lineNumber;
        auto failure = match(form, tokens, line, result.command.args);
        if (!failure) return result;
        // Keeps the forms that share the furthest position. With failures at 1, 2 and 2, the first
        // form is dropped and the other two are named together in the message.
        if (best && failure->position < best->position) continue;
        if (!best || failure->position > best->position) bestForms.clear();
        bestForms.push_back(&form);
        // On a tie this replaces the earlier reason, which does no harm because the reason is
        // printed only when a single form is left.
        best = std::move(failure);
    }
    if (bestForms.empty()) {
        return error("unknown command '" + std::string(name) + "' (help lists the commands)", nullptr,
                     lineNumber);
    }
    const CommandSpec* spec = bestForms.front()->spec;
    if (bestForms.size() == 1) {
        return error(std::string(name) + ": " + best->reason + " (usage: " + std::string(spec->usage) + ")",
                     spec, lineNumber);
    }
    std::vector<std::string> usages;
    for (const Form* form : bestForms) {
        usages.emplace_back(form->spec->usage);
    }
    const std::string what = best->position < tokens.size()
                                 ? "cannot read '" + std::string(tokens[best->position].text) + "'"
                                 : "missing arguments";
    return error(std::string(name) + ": " + what + " (usage: " + joined(usages, " | ") + ")", spec,
                 lineNumber);
}

CommandParser::Result CommandParser::error(std::string message, const CommandSpec* spec, int lineNumber) {
    Result result;
    result.kind = Result::Kind::Error;
    result.command.spec = spec;
    result.command.line = lineNumber;
    result.error = std::move(message);
    return result;
}

}  // namespace sumiro
