/*
 * Feeds a stream from a file descriptor in blocks of up to 64 KiB, refilling when the buffer runs
 * dry.
 */
#include "InputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sumiro {

InputFile::InputFile(int fd, bool owned) : fd_(fd), owned_(owned) {}

InputFile::InputFile(const std::string& path) : InputFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC), true) {}

InputFile::~InputFile() {
    if (owned_ && fd_ >= 0) ::close(fd_);
}

InputFile::int_type InputFile::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    ssize_t count = 0;
    // A signal can interrupt the read before any byte arrives; that is retried, not reported as an
    // error.
    do {
        count = ::read(fd_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) throw std::system_error(errno, std::generic_category());
    if (count == 0) return traits_type::eof();
    // A read may fill only part of the buffer, so just count bytes become readable.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

}  // namespace sumiro
