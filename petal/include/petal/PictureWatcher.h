#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace petal {

// Live pictures for an artist at work: each poll() looks at the file of every picture in the
// texture cache and reads again those whose file changed (time or size) since the last poll, so
// the running scene shows them at once, the same texture objects holding the new pixels. A
// picture first seen by a poll is only noted. Rendering thread; meant for development hosts.
class PictureWatcher {
public:
    // The number of pictures read again.
    int poll();

private:
    struct Stamp {
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t size = -1;
        bool sameAs(const Stamp& other) const {
            return modifiedNanoseconds == other.modifiedNanoseconds && size == other.size;
        }
    };
    static bool stampOf(const std::string& path, Stamp& stamp);

    std::map<std::string, Stamp> seen_;
};

}  // namespace petal
