#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace petal {

// The one checked way a file is read whole, for every file a program reads (settings, caches,
// pictures, fonts, sounds, particle lists, scripts): any of them may have been replaced by a
// hostile one. Only a regular file is read: a FIFO, device, socket or folder at the path (or at
// the end of a symbolic link) is refused without being opened for long or waited on, and a
// file larger than the cap is refused before any byte is read, so a read neither blocks nor
// runs out of memory. The path is used as given. No logging: the caller says what it was for.
class RegularFile {
public:
    enum class Result {
        Read,     // `bytes` holds the whole file
        Missing,  // nothing at the path (or a component of it is not a folder)
        Refused,  // something is there but was not read; `why` says why
    };

    // Files are read whole into memory; none the game packages or writes comes near this.
    static constexpr std::size_t kDefaultMaxBytes = 32u << 20;

    static Result read(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& why,
                       std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace petal
