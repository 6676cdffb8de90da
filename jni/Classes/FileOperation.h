#pragma once

#include <optional>
#include <string>

// The configuration cache: "ads.data" in the writable folder holds the last complete answer of
// the configuration service; the packaged "SampleJson.txt" stands in for it when it cannot be
// read.
class FileOperation {
public:
    // Replaces the cache with `text`, whole or not at all: a crash in mid-write leaves the
    // previous file as it was. Logs "can not create file <path>" when it cannot be written.
    static bool saveToFile(const std::string& text);
    // The cache text, else the packaged sample's text, else none. Turns the engine's notice for
    // unreadable files off for the rest of the run.
    static std::optional<std::string> readFile();
    // The cache file's full path.
    static std::string cachePath();
};
