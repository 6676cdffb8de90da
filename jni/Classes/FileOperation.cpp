#include "FileOperation.h"

#include <vector>

#include "petal/AtomicFile.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace {

const char* const kCacheFile = "ads.data";
const char* const kSampleFile = "SampleJson.txt";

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
    if (path == kCacheFile || !petal::AtomicFile::write(path, text, 0644)) {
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
        text = readWhole(kSampleFile);
    }
    if (text) {
        petal::log("%s", text->c_str());
    }
    return text;
}
