#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The whole file at `path`, or nothing when it cannot be opened.
inline std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
