#include "petal/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace petal {

namespace {

using Result = RegularFile::Result;

Result statFailure(std::string& why) {
    if (errno == ENOENT || errno == ENOTDIR) {
        return Result::Missing;
    }
    why = std::strerror(errno);
    return Result::Refused;
}

// Why a file of this kind and size is not read; empty when it is read.
std::string refusal(const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return std::to_string(info.st_size) + " bytes is more than " + std::to_string(maxBytes);
    }
    return std::string();
}

bool readAll(int file, std::vector<std::uint8_t>& bytes) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;  // shorter than it was a moment ago
            }
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Looked at before it is opened, so that no device is opened at all (opening some has effects);
// looked at again once open, in case something else was put there in between, which the
// non-blocking open keeps from hanging.
Result RegularFile::read(const std::string& path, std::vector<std::uint8_t>& bytes,
                         std::string& why, std::size_t maxBytes) {
    bytes.clear();
    why.clear();
    struct stat info;
    if (path.empty()) {
        errno = ENOENT;
        return statFailure(why);
    }
    if (::stat(path.c_str(), &info) != 0) {
        return statFailure(why);
    }
    why = refusal(info, maxBytes);
    if (!why.empty()) {
        return Result::Refused;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return statFailure(why);
    }
    Result result = Result::Read;
    if (::fstat(file, &info) != 0) {
        why = std::strerror(errno);
        result = Result::Refused;
    } else if (!(why = refusal(info, maxBytes)).empty()) {
        result = Result::Refused;
    } else {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        if (!readAll(file, bytes)) {
            why = std::string("cannot read it whole: ") + std::strerror(errno);
            bytes.clear();
            result = Result::Refused;
        }
    }
    ::close(file);
    return result;
}

}  // namespace petal
