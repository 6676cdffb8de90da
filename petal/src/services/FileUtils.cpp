/*
 * Maps file names to full paths, reads whole files and finds the folder the program may write to.
 * Relative names are checked by isResourceName and joined to the resource directory, while
 * absolute paths pass through unchanged. The writable folder comes from a path set by the caller,
 * XDG_DATA_HOME, HOME or the temporary folder, in that order, and is created on first use.
 */
#include "petal/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "petal/Log.h"
#include "petal/RegularFile.h"

namespace petal {

namespace {

std::string withTrailingSlash(std::string directory) {
    // Empty stays empty; adding a slash would turn no directory into the root folder.
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

bool isDirectory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p: creates every missing component of `directory`.
bool makeDirectories(const std::string& directory) {
    if (directory.empty() || isDirectory(directory)) {
        return !directory.empty();
    }
    // The search starts at 1 to skip a leading slash: /a/b/c tries /a, then /a/b, and the last
    // line makes /a/b/c.
    for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
         slash = directory.find('/', slash + 1)) {
        std::string prefix = directory.substr(0, slash);
        // EEXIST is accepted because another process may create the folder between the check and
        // mkdir.
        if (!isDirectory(prefix) && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return isDirectory(directory) || mkdir(directory.c_str(), 0700) == 0 || isDirectory(directory);
}

// Why `directory` is not a private folder of this user, or null when it is.
const char* whyNotPrivate(const std::string& directory) {
    // Trailing slashes are cut because lstat on a path ending in one follows a symbolic link, and
    // the link itself is what must be found.
    std::string path = directory.substr(0, directory.find_last_not_of('/') + 1);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (S_ISLNK(info.st_mode))
        return "it is a symbolic link";
    if (!S_ISDIR(info.st_mode))
        return "it is not a folder";
    if (info.st_uid != geteuid())
        return "it belongs to another user";
    if ((info.st_mode & 077) != 0)
        return "other users can open it";
    return nullptr;
}

}  // namespace

FileUtils* FileUtils::sharedFileUtils() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setResourceRoot(const std::string& root) {
    resourceRoot_ = root.empty() ? root : withTrailingSlash(root);
    // Applies the directory as given to the new root, so the two setters can be called in either
    // order: root /opt/app and directory Images give /opt/app/Images/.
    setResourceDirectory(resourceDirectoryAsGiven_);
}

void FileUtils::setResourceDirectory(const std::string& directory) {
    resourceDirectoryAsGiven_ = directory;
    const std::string inRoot = isAbsolutePath(directory) ? directory : resourceRoot_ + directory;
    resourceDirectory_ = withTrailingSlash(inRoot);
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isResourceName(const std::string& name) {
    // A NUL is refused because the C file calls would stop reading the name there.
    if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = std::min(name.find('/', start), name.size());
        // Whole components are compared, so a/../b is refused while a..b passes.
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || isAbsolutePath(filename)) {
        return filename;
    }
    if (!isResourceName(filename)) {
        logWarn("Refusing the file name \"%s\": it leads outside the resource folder",
                filename.c_str());
        return "";
    }
    return resourceDirectory_ + filename;
}

bool FileUtils::isFileExist(const std::string& path) const {
    struct stat info;
    return !path.empty() && stat(fullPathForFilename(path).c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

std::vector<std::uint8_t> FileUtils::getFileData(const std::string& path, bool& ok) const {
    std::vector<std::uint8_t> bytes;
    std::string fullPath = fullPathForFilename(path);
    std::string why;
    const RegularFile::Result read = RegularFile::read(fullPath, bytes, why);
    ok = read == RegularFile::Result::Read;
    // A refusal is logged even with popupNotify_ off; other failures respect the flag.
    if (read == RegularFile::Result::Refused) {
        logWarn("Refusing the file %s: %s", fullPath.c_str(), why.c_str());
    } else if (!ok && popupNotify_) {
        logWarn("Cannot read file %s", fullPath.c_str());
    }
    return bytes;
}

std::vector<std::uint8_t> FileUtils::getFileData(const std::string& path) const {
    bool ok;
    return getFileData(path, ok);
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::vector<std::uint8_t> bytes = getFileData(path);
    return std::string(bytes.begin(), bytes.end());
}

std::string FileUtils::defaultWritablePath() const {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, while HOME only has to be non-empty. A HOME of
    // /home/user gives /home/user/.local/share/ plus the application name.
    if (dataHome != nullptr && dataHome[0] == '/') {
        return withTrailingSlash(dataHome) + applicationName_ + "/";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return withTrailingSlash(home) + ".local/share/" + applicationName_ + "/";
    }
    return fallbackWritablePath();
}

// The data folder used when the user has no home: under the temporary folder, which every user
// shares, so it is named after the user and must be a real folder of theirs that nobody else can
// enter.
std::string FileUtils::fallbackWritablePath() const {
    const char* temporary = std::getenv("TMPDIR");
    std::string base = temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp";
    return withTrailingSlash(base) + applicationName_ + "-" + std::to_string(geteuid()) + "/";
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = withTrailingSlash(directory);
    // Makes the next getWritablePath create the new folder; an empty path brings back the default.
    writableCreated_ = false;
}

std::string FileUtils::getWritablePath() {
    if (writablePath_.empty()) {
        writablePath_ = defaultWritablePath();
    }
    if (!writableCreated_) {
        writableCreated_ = makeDirectories(writablePath_);
        if (!writableCreated_) {
            logError("Cannot create the writable directory %s: %s", writablePath_.c_str(),
                     std::strerror(errno));
            return "";
        }
        // makeDirectories also accepts a folder that already exists, and in the shared temporary
        // folder somebody else may have made it, so owner and permissions are checked after
        // creation.
        const char* refusal =
            writablePath_ == fallbackWritablePath() ? whyNotPrivate(writablePath_) : nullptr;
        if (refusal != nullptr) {
            logError("Refusing the data folder %s: %s", writablePath_.c_str(), refusal);
            // Cleared so the next call checks again instead of returning the refused folder.
            writableCreated_ = false;
            return "";
        }
    }
    return writablePath_;
}

}  // namespace petal
