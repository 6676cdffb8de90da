// The settings reader on any file, then a write-read round trip through the public API: what
// the game reads survives a flush, and a value set under a key taken from the input reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/UserDefault.h"

namespace {

std::string folder;

const char* const kGameKeys[] = {"isAfterFirstSession", "GameSessionCount", "KiwoPrivacyPolicy"};

// A printable key from the first bytes of the input: keys are the program's own names, but
// quotes, ampersands and angle brackets in them must survive the file. The prefix keeps it
// apart from the game's keys and the flag below.
const char* const kFlagKey = "fuzz flag";

std::string keyFrom(const std::uint8_t* data, std::size_t size) {
    std::string key = "fuzz key ";
    for (std::size_t i = 0; i < size && key.size() < 24; ++i) {
        if (data[i] >= 0x20 && data[i] < 0x7f) {
            key += static_cast<char>(data[i]);
        }
    }
    return key;
}

struct GameValues {
    bool flag[3];
    int number[3];
    bool operator!=(const GameValues& other) const {
        for (int i = 0; i < 3; ++i) {
            if (flag[i] != other.flag[i] || number[i] != other.number[i]) {
                return true;
            }
        }
        return false;
    }
};

GameValues read(petal::UserDefault* settings) {
    GameValues values;
    for (int i = 0; i < 3; ++i) {
        values.flag[i] = settings->getBoolForKey(kGameKeys[i], false);
        values.number[i] = settings->getIntegerForKey(kGameKeys[i], -7);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    petal::setLogSink([](const std::string&) {});
    // Flushes sync the disk: a folder in memory keeps the fuzzer fast where one is available.
    char pattern[] = "/dev/shm/velora-fuzz-settings-XXXXXX";
    char fallback[] = "/tmp/velora-fuzz-settings-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr && (made = mkdtemp(fallback)) == nullptr) {
        std::abort();
    }
    folder = made;
    std::atexit([] { std::filesystem::remove_all(folder); });
    petal::FileUtils::sharedFileUtils()->setWritablePath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder + "/UserDefault.xml";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    petal::UserDefault::purgeSharedUserDefault();
    petal::UserDefault* settings = petal::UserDefault::sharedUserDefault();
    const GameValues before = read(settings);
    const std::string key = keyFrom(data, size);
    const int value = static_cast<int>(size) - 1000;
    settings->setIntegerForKey(key, value);
    settings->setBoolForKey(kFlagKey, size % 2 == 1);
    if (!settings->flush()) {
        std::abort();
    }
    petal::UserDefault::purgeSharedUserDefault();
    settings = petal::UserDefault::sharedUserDefault();
    if (settings->getIntegerForKey(key, 0) != value ||
        settings->getBoolForKey(kFlagKey, size % 2 == 0) != (size % 2 == 1) ||
        read(settings) != before) {
        std::abort();
    }
    return 0;
}
