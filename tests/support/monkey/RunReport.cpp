/*
 * Saves a run's results as text lines, each a key followed by its value, and parses them back into
 * a fresh report. The closing "end" line tells a finished file from one cut short.
 */
#include "RunReport.h"

#include <fstream>
#include <sstream>

namespace monkey {

void RunReport::write(const std::string& path) const {
    std::ofstream out(path);
    out << "played " << played << "\nquit " << quit << "\nmaxNodes " << maxNodes << "\nmaxResident "
        << maxResident << "\n";
    for (const std::string& scene : seen)
        out << "seen " << scene << "\n";
    for (const std::string& fault : faults)
        out << "fault " << fault << "\n";
    out << "end\n";
}

RunReport RunReport::read(const std::string& path) {
    RunReport report;
    std::ifstream in(path);
    bool complete = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string rest;
        // Takes the remainder of the line rather than one word, so "fault a b" yields "a b".
        std::getline(words >> std::ws, rest);
        if (key == "played")
            report.played = std::stod(rest);
        else if (key == "quit")
            report.quit = rest == "1";
        else if (key == "maxNodes")
            report.maxNodes = std::stoul(rest);
        else if (key == "maxResident")
            report.maxResident = std::stoul(rest);
        else if (key == "seen")
            report.seen.insert(rest);
        else if (key == "fault")
            report.faults.push_back(rest);
        else if (key == "end")
            complete = true;
    }
    // A missing file yields no lines, so it also lands here, with the fields at their defaults and
    // this one fault.
    if (!complete)
        report.faults.push_back("the run wrote no complete report");
    return report;
}

}  // namespace monkey
