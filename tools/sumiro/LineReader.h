#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace sumiro {

/// Reads lines of commands from a stream without ever holding more than a bound of one line,
/// and tells the end of the input from a failure to read it.
class LineReader {
public:
    /// What next() found.
    enum class Status {
        /// A line (without its line break) is in the string.
        Line,
        /// A line longer than the bound: its start is dropped, the rest is skipped by the next call.
        TooLong,
        /// The input ended.
        End,
        /// The input could not be read; error() says why.
        Failed,
    };

    /// A line of the console may be this long (1 MiB); a longer one is a failure of that line.
    static constexpr std::size_t MAX_LINE = std::size_t{1} << 20;

    explicit LineReader(std::istream& in, std::size_t bound = MAX_LINE);

    /// Reads the next line into line.
    Status next(std::string& line);
    /// Whether the next read may have to wait for the input (nothing is buffered).
    bool mayWait() const;
    /// Why the input could not be read (after Failed).
    const std::string& error() const { return error_; }

private:
    Status read(std::string& line);

    std::istream& in_;
    std::size_t bound_;
    bool skipping_ = false;
    std::string error_;
};

}  // namespace sumiro
