#pragma once

#include <optional>
#include <string>

// The configuration cache: "ads.data" in the writable folder holds the last complete answer of
// the configuration service; the packaged "SampleJson.txt" stands in for it when it cannot be
// read. Beside it "ads.data.info" says what the answer was fetched for: a hash of the game key
// (never the key itself), the build's version, and the answer's ETag and Last-Modified, with
// which the next request asks whether it changed.
class FileOperation {
public:
    struct CacheInfo {
        std::string keyHash;
        std::string buildVersion;
        std::string etag;
        std::string lastModified;
    };

    // Replaces the cache with `text`, whole or not at all: a crash in mid-write leaves the
    // previous file as it was. Logs "can not create file <path>" when it cannot be written.
    static bool saveToFile(const std::string& text);
    // The same, with what it was fetched for.
    static bool saveToFile(const std::string& text, const CacheInfo& info);
    // The cache text, else the packaged sample's text, else none. Turns the engine's notice for
    // unreadable files off for the rest of the run.
    static std::optional<std::string> readFile();
    // As readFile(), for the game `gameKey` (empty: any): a cache fetched for another key is
    // passed over, and one fetched by an older build gives way to the packaged sample when that
    // can be read. A cache kept without its info (as earlier builds kept it) is read as it is.
    static std::optional<std::string> readFile(const std::string& gameKey);
    // The cache's info when the cache is there and was fetched for `gameKey` by this build.
    static std::optional<CacheInfo> cacheInfo(const std::string& gameKey);
    // A short hash of a game key, to tell keys apart without keeping one.
    static std::string hashOfKey(const std::string& key);
    // The cache file's full path.
    static std::string cachePath();
};
