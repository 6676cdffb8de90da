#pragma once

#include <cstddef>
#include <string>

// The name of a promoted game's icon file, kept apart from IconStore (which decodes and writes
// pictures) so that reading a configuration document needs no picture code.
class IconFileName {
public:
    // The file a game's icon is kept in, made from any name: letters, digits, '-' and '_' kept,
    // a '.' kept where it is neither first nor last nor next to another, every other byte
    // written "%XX"; a name that would make more than kMaxStemLength characters is cut and ends
    // in "~" and a hash of the whole name. Then ".png". Never a separator, a control character,
    // "..", or a leading dot; "" for an empty name.
    static constexpr std::size_t kMaxStemLength = 64;
    static std::string of(const std::string& gameName);
};
