/*
 * Turns a game's name into a file name by escaping it byte by byte, shortening a long result with
 * a hash, and adding the extension.
 */
#include "IconFileName.h"

#include <cstdint>
#include <cstdio>
#include <vector>

std::string IconFileName::of(const std::string& gameName) {
    if (gameName.empty()) {
        return "";
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string stem;
    for (std::size_t i = 0; i < gameName.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(gameName[i]);
        // The bounds are tested before the neighbours are read. "v1.2" keeps its dot, while "a..b"
        // becomes "a%2E%2Eb".
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                          (c == '.' && i > 0 && i + 1 < gameName.size() && gameName[i - 1] != '.' &&
                           gameName[i + 1] != '.');
        if (kept) {
            stem += static_cast<char>(c);
        } else {
            stem += '%';
            // High four bits first: a space, 0x20, becomes "%20".
            stem += kHex[c >> 4];
            stem += kHex[c & 15];
        }
    }
    if (stem.size() > kMaxStemLength) {
        // FNV-1a of the whole name tells apart long names that begin alike.
        std::uint32_t hash = 2166136261u;
        for (const char c : gameName) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        // Leaves room for '~' and eight hex digits: 64 - 9 = 55. A '%' at index 53 has its digits
        // at 54 and 55, so the cut moves back to 53.
        std::size_t cut = kMaxStemLength - 9;
        // Never half an escape: cut before a '%' among the last two characters kept.
        for (std::size_t back = 1; back <= 2 && back <= cut; ++back) {
            if (stem[cut - back] == '%') {
                cut -= back;
                break;
            }
        }
        stem.resize(cut);
        if (!stem.empty() && stem.back() == '.') {
            stem.back() = '_';
        }
        // A '~' in a name is escaped as "%7E", so an unshortened stem never contains one.
        stem += '~';
        for (int shift = 28; shift >= 0; shift -= 4) {
            stem += kHex[(hash >> shift) & 15];
        }
    }
    // "%s.png", as the icon's name has always been made.
    std::vector<char> file(stem.size() + 5);
    // The five extra bytes hold ".png" and the terminating zero.
    std::snprintf(file.data(), file.size(), "%s.png", stem.c_str());
    return file.data();
}
