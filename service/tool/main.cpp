// velora-config: checks a configuration document exactly as the game reads it, and publishes a
// usable one into the folder the configuration service's nginx site serves.
//
//   velora-config check FILE
//   velora-config publish FILE ROOT KEY     (ROOT/games/KEY.json, replaced whole or not at all)
//
// Exit status: 0 usable (and published), 1 not usable or not published, 2 wrong usage.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "DocumentCheck.h"
#include "petal/AtomicFile.h"

namespace {

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int usage() {
    std::fputs(
        "usage: velora-config check FILE\n"
        "       velora-config publish FILE ROOT KEY\n",
        stderr);
    return 2;
}

bool isKey(const std::string& key) {
    static const std::regex uuid(
        "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    return std::regex_match(key, uuid);
}

int publish(const std::string& text, const std::string& root, const std::string& key) {
    const std::string folder = root + "/games";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + key + ".json";
    if (!petal::AtomicFile::write(path, text, 0644)) {
        std::fprintf(stderr, "velora-config: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("published %s\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (!((command == "check" && argc == 3) || (command == "publish" && argc == 5))) {
        return usage();
    }
    if (command == "publish" && !isKey(argv[4])) {
        std::fprintf(stderr, "velora-config: the key must be a UUID (8-4-4-4-12 hexadecimal)\n");
        return 2;
    }
    const std::optional<std::string> text = readWhole(argv[2]);
    if (!text) {
        std::fprintf(stderr, "velora-config: cannot read %s\n", argv[2]);
        return 1;
    }
    const DocumentCheck check = DocumentCheck::read(*text);
    std::fputs(check.report().c_str(), stdout);
    if (!check.usable()) {
        return 1;
    }
    return command == "publish" ? publish(*text, argv[3], argv[4]) : 0;
}
