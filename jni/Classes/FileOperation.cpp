/*
 * Keeps the last saved answer in the writable directory, with a small info file beside it that
 * records the game key's hash, the build and the validators it came with. Reading chooses between
 * that cache and the sample packaged with the app, using the info to tell whether the cache
 * belongs to this key and is no older than this build. The text and its info are separate files,
 * so the code allows for a cache without info.
 */
#include "FileOperation.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "VeloraSettings.h"
#include "petal/AtomicFile.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace {

const char* const kCacheFile = "ads.data";
const char* const kInfoFile = "ads.data.info";
const char* const kSampleFile = "SampleJson.txt";

// An empty result means the read failed; a file that exists but has no content comes back as an
// empty string.
std::optional<std::string> readWhole(const std::string& path) {
    bool ok = false;
    std::vector<std::uint8_t> bytes = petal::FileUtils::sharedFileUtils()->getFileData(path, ok);
    if (!ok) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

std::string infoPath() {
    return petal::FileUtils::sharedFileUtils()->getWritablePath() + kInfoFile;
}

// One "name value" line each; a value never holds a line break.
std::string infoText(const FileOperation::CacheInfo& info) {
    return "key " + info.keyHash + "\nversion " + info.buildVersion + "\netag " + info.etag +
           "\nlast-modified " + info.lastModified + "\n";
}

std::optional<FileOperation::CacheInfo> readInfo() {
    const std::optional<std::string> text = readWhole(infoPath());
    if (!text) {
        return std::nullopt;
    }
    FileOperation::CacheInfo info;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Only the first blank separates name from value, so a value may contain blanks itself, as
        // a date does. A line without a blank is a name with an empty value, and unknown names are
        // ignored.
        const std::size_t blank = line.find(' ');
        const std::string name = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (name == "key") {
            info.keyHash = value;
        } else if (name == "version") {
            info.buildVersion = value;
        } else if (name == "etag") {
            info.etag = value;
        } else if (name == "last-modified") {
            info.lastModified = value;
        }
    }
    return info;
}

// Below zero when version `a` is older than `b`: dotted numbers compared part by part.
int compareVersions(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    for (;;) {
        std::string x, y;
        const bool moreLeft = static_cast<bool>(std::getline(left, x, '.'));
        const bool moreRight = static_cast<bool>(std::getline(right, y, '.'));
        if (!moreLeft && !moreRight) {
            return 0;
        }
        // A missing part counts as -1, below any real number: "1.10" is newer than "1.9" because
        // 10 > 9, and "1.2" is older than "1.2.0". An empty version is therefore older than any
        // other.
        const long first = moreLeft ? std::strtol(x.c_str(), nullptr, 10) : -1;
        const long second = moreRight ? std::strtol(y.c_str(), nullptr, 10) : -1;
        if (first != second) {
            return first < second ? -1 : 1;
        }
    }
}

void logText(const std::optional<std::string>& text) {
    if (text) {
        petal::log("%s", text->c_str());
    }
}

}  // namespace

std::string FileOperation::cachePath() {
    return petal::FileUtils::sharedFileUtils()->getWritablePath() + kCacheFile;
}

std::string FileOperation::hashOfKey(const std::string& key) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
    for (const char c : key) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the hash.
        // The multiplication is meant to wrap at 64 bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool FileOperation::saveToFile(const std::string& text) {
    const std::string path = cachePath();
    // A path equal to the bare file name means there is no writable directory, so nothing is
    // written.
    if (path == kCacheFile || !petal::AtomicFile::write(path, text, 0644)) {
        petal::log("can not create file %s", path.c_str());
        return false;
    }
    return true;
}

// The text goes first, and its success alone decides the result. When only the info fails, the
// cache stays usable: readFile then takes it without checking key or build, and cacheInfo reports
// nothing.
bool FileOperation::saveToFile(const std::string& text, const CacheInfo& info) {
    if (!saveToFile(text)) {
        return false;
    }
    if (!petal::AtomicFile::write(infoPath(), infoText(info), 0644)) {
        petal::log("can not create file %s", infoPath().c_str());
        std::remove(infoPath().c_str());  // no info rather than another answer's
    }
    return true;
}

std::optional<std::string> FileOperation::readFile() {
    return readFile("");
}

std::optional<std::string> FileOperation::readFile(const std::string& gameKey) {
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    files->setPopupNotify(false);
    const std::string path = cachePath();
    std::optional<std::string> cache;
    if (path != kCacheFile) {
        cache = readWhole(path);
    }
    const std::optional<CacheInfo> info = cache ? readInfo() : std::nullopt;
    // An empty game key switches this check off, which is how the overload without arguments reads
    // any cache.
    if (cache && info && !gameKey.empty() && info->keyHash != hashOfKey(gameKey)) {
        petal::log("SDK::cache of another game key passed over");
        cache.reset();
    }
    // An older build's cache gives way only if the sample can really be read; otherwise it is
    // still used below. A cache from this build or a newer one is kept.
    if (cache && info && compareVersions(info->buildVersion, VeloraSettings::kBuildVersion) < 0) {
        // The packaged sample came with this build: newer than an older build's answer.
        std::optional<std::string> sample = readWhole(kSampleFile);
        if (sample) {
            petal::log("SDK::cache of build %s passed over for the packaged sample",
                       info->buildVersion.c_str());
            logText(sample);
            return sample;
        }
    }
    std::optional<std::string> text = cache ? cache : readWhole(kSampleFile);
    logText(text);
    return text;
}

// Stricter than readFile: the build must match exactly, and info without a cache file is refused,
// since an etag is of use only beside the answer it describes. A newer build's cache can thus be
// read but yields no info here.
std::optional<FileOperation::CacheInfo> FileOperation::cacheInfo(const std::string& gameKey) {
    if (!petal::FileUtils::sharedFileUtils()->isFileExist(cachePath())) {
        return std::nullopt;
    }
    std::optional<CacheInfo> info = readInfo();
    if (!info || info->keyHash != hashOfKey(gameKey) ||
        info->buildVersion != VeloraSettings::kBuildVersion) {
        return std::nullopt;
    }
    return info;
}
