#include "FileOperation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace {

const char* const kCacheFile = "ads.data";
const char* const kSampleFile = "SampleJson.txt";

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t step = ::write(fd, text.data() + written, text.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// A temporary file beside `path`, filled, flushed to disk and renamed over it.
bool replaceWhole(const std::string& path, const std::string& text) {
    std::vector<char> temporary(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return false;
    }
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.data(), path.c_str()) != 0) {
        ::unlink(temporary.data());
        return false;
    }
    return true;
}

std::optional<std::string> readWhole(const std::string& path) {
    bool ok = false;
    std::vector<std::uint8_t> bytes = petal::FileUtils::sharedFileUtils()->getFileData(path, ok);
    if (!ok) {
        return std::nullopt;
    }
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string FileOperation::cachePath() {
    return petal::FileUtils::sharedFileUtils()->getWritablePath() + kCacheFile;
}

bool FileOperation::saveToFile(const std::string& text) {
    const std::string path = cachePath();
    if (path == kCacheFile || !replaceWhole(path, text)) {
        petal::log("can not create file %s", path.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileOperation::readFile() {
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    files->setPopupNotify(false);
    const std::string path = cachePath();
    std::optional<std::string> text;
    if (path != kCacheFile) {
        text = readWhole(path);
    }
    if (!text) {
        text = readWhole(files->fullPathForFilename(kSampleFile));
    }
    if (text) {
        petal::log("%s", text->c_str());
    }
    return text;
}
