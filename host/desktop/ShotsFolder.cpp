#include "ShotsFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "petal/FileUtils.h"

namespace {

// What stands at `path`, not followed if it is a link; false (errno set) if nothing does.
bool standing(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0;
}

// Makes the folder `path` unless something is there; false, with why, unless a real folder is
// there afterwards.
bool realFolder(const std::string& path, std::string& why) {
    struct stat info {};
    bool there = standing(path, info);
    if (!there && errno == ENOENT) {
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
            why = "cannot make the folder " + path + ": " + std::strerror(errno);
            return false;
        }
        there = standing(path, info);
    }
    if (!there) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = path + (S_ISLNK(info.st_mode) ? " is a symbolic link" : " is not a folder");
        return false;
    }
    return true;
}

}  // namespace

bool ShotsFolder::isInside(const std::string& file) {
    return petal::FileUtils::isResourceName(file);
}

std::string ShotsFolder::pathFor(const std::string& file, std::string& why) const {
    if (!isInside(file)) {
        why = file + " is not inside the shots folder";
        return "";
    }
    std::error_code ignored;
    if (!root_.empty()) {
        std::filesystem::create_directories(root_, ignored);  // the caller's folder, links and all
    }
    std::string path = root_.empty() ? "." : root_;
    for (std::size_t start = 0, slash; (slash = file.find('/', start)) != std::string::npos;
         start = slash + 1) {
        const std::string folder = file.substr(start, slash - start);
        if (folder.empty() || folder == ".") {
            continue;
        }
        path += "/" + folder;
        if (!realFolder(path, why)) {
            return "";
        }
    }
    path += "/" + file.substr(file.find_last_of('/') + 1);
    struct stat info {};
    if (standing(path, info) && !S_ISREG(info.st_mode)) {
        why = path + " is not a regular file";
        return "";
    }
    return path;
}
