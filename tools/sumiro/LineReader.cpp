/*
 * Pulls characters straight from the stream's buffer, so an exception thrown while refilling it
 * reaches next() and becomes Failed; the istream's own read functions would catch it and set a
 * flag instead.
 */
#include "LineReader.h"

#include <exception>
#include <streambuf>
#include <system_error>

namespace sumiro {

LineReader::LineReader(std::istream& in, std::size_t bound) : in_(in), bound_(bound) {}

LineReader::Status LineReader::next(std::string& line) {
    line.clear();
    try {
        return read(line);
    } catch (const std::system_error& failure) {
        error_ = failure.code().message();
    } catch (const std::exception& failure) {
        error_ = failure.what();
    }
    return Status::Failed;
}

bool LineReader::mayWait() const {
    return in_.rdbuf()->in_avail() <= 0;
}

LineReader::Status LineReader::read(std::string& line) {
    std::streambuf& input = *in_.rdbuf();
    constexpr auto kEnd = std::char_traits<char>::eof();
    // The rest of a line that was too long is skipped as it comes, never held.
    while (skipping_) {
        const auto c = input.sbumpc();
        if (c == kEnd) return Status::End;
        skipping_ = c != '\n';
    }
    for (auto c = input.sbumpc(); c != '\n'; c = input.sbumpc()) {
        // Input that ends without a line break still yields its last text as a line.
        if (c == kEnd) return line.empty() ? Status::End : Status::Line;
        // Tested before the append, so a line of exactly bound_ characters passes: with a bound of
        // 4, "abcd" is a Line and "abcde" is TooLong.
        if (line.size() == bound_) {
            line.clear();
            skipping_ = true;
            return Status::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    return Status::Line;
}

}  // namespace sumiro
