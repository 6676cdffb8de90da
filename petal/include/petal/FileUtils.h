#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace petal {

// Access to packaged assets and to the application's writable folder.
// Relative asset paths are resolved against the resource directory, itself taken inside the
// resource root when it is relative (the working folder until a host names one); absolute paths
// are used as given. The writable directory (always ending in '/') is created on first use; on the
// desktop it defaults to $XDG_DATA_HOME/NAME or ~/.local/share/NAME, NAME being the application's
// name that the host gives, and can be overridden. With no home it is "NAME-UID" in $TMPDIR or
// /tmp, created 0700 and refused (logged, "") unless it is a folder of this user's that nobody else
// can open. Reads go through RegularFile: a missing file gives an empty result, logged as a notice
// while popup notify is on (the default); anything but a regular file of at most
// RegularFile::kDefaultMaxBytes is refused, empty and always logged.
class FileUtils {
public:
    static FileUtils* sharedFileUtils();

    // The folder that holds the resource directory (a host that owns the files names it); ""
    // is the working folder.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setResourceDirectory(const std::string& directory);
    // The resource directory as paths use it: inside the root unless absolute, ending in '/'.
    const std::string& getResourceDirectory() const { return resourceDirectory_; }

    // The path a file name refers to: unchanged if absolute (the program's own paths), else
    // prefixed with the resource directory. A relative name that is not a resource name (see
    // below) gives "", logged, so that no name read from a file reaches outside the resource
    // folder. The file need not exist.
    std::string fullPathForFilename(const std::string& filename) const;
    // Whether `name` stays inside the folder it is taken relative to: not empty, not absolute, no
    // ".." component and no NUL byte. Names read from files (a particle list's texture) must be.
    static bool isResourceName(const std::string& name);
    bool isFileExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const;

    // Whole-file reads; empty on failure (a missing file and an empty file look alike here, so
    // `getFileData(path, ok)` reports which one it was).
    std::vector<std::uint8_t> getFileData(const std::string& path) const;
    std::vector<std::uint8_t> getFileData(const std::string& path, bool& ok) const;
    std::string getStringFromFile(const std::string& path) const;

    // The application's name as a plain folder name ("petal" until the host gives one); it names
    // the default writable directory.
    void setApplicationName(const std::string& name) { applicationName_ = name; }
    const std::string& getApplicationName() const { return applicationName_; }

    // The writable directory, created on first call; "" if it cannot be created.
    std::string getWritablePath();
    void setWritablePath(const std::string& directory);

    void setPopupNotify(bool notify) { popupNotify_ = notify; }
    bool isPopupNotify() const { return popupNotify_; }

private:
    FileUtils() = default;
    std::string defaultWritablePath() const;
    std::string fallbackWritablePath() const;

    std::string resourceRoot_;
    std::string resourceDirectoryAsGiven_;
    std::string resourceDirectory_;
    std::string applicationName_ = "petal";
    std::string writablePath_;
    bool writableCreated_ = false;
    bool popupNotify_ = true;
};

}  // namespace petal
