#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace sumiro {

/// A stream buffer over an open file descriptor (a script or standard input) whose read
/// errors are thrown as std::system_error instead of reading as the end of the input.
class InputFile : public std::streambuf {
public:
    /// Reads fd; closes it at the end only when owned.
    InputFile(int fd, bool owned);
    /// Opens a file for reading; isOpen() tells whether that worked.
    explicit InputFile(const std::string& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }

protected:
    int_type underflow() override;

private:
    int fd_;
    bool owned_;
    std::array<char, 65536> buffer_{};
};

}  // namespace sumiro
