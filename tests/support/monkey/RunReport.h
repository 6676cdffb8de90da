#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace monkey {

// What one run found, written to its report file for the test.
struct RunReport {
    double played = 0;
    bool quit = false;  // the back key on the title screen ended the game
    std::set<std::string> seen;
    std::vector<std::string> faults;
    std::size_t maxNodes = 0;
    std::size_t maxResident = 0;

    void write(const std::string& path) const;
    static RunReport read(const std::string& path);
};

}  // namespace monkey
