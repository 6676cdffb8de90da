/*
 * Turns a font family name or font file path into the path of a font file that exists. resolve
 * sends file-like names straight to findFile and looks others up in families_; whatever cannot be
 * found ends at defaultSans, which tries the bundled face and then the installed ones. The result
 * is empty only when none of those exists.
 */
#include "services/FontRegistry.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace petal {

namespace {

// The sans every unknown family falls back to, inside the resource directory.
const char* const kBundledSans = "fonts/LiberationSans-Regular.ttf";

// Installed sans faces tried when the bundled one is missing (desktop builds).
const char* const kSystemSans[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

bool endsWith(const std::string& text, const char* suffix) {
    const std::string tail(suffix);
    if (text.size() < tail.size()) {
        return false;
    }
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

bool looksLikeFile(const std::string& name) {
    // A name with a slash or one of these endings, in either letter case, is not looked up as a
    // family, so registering such a name has no effect on resolve.
    return endsWith(name, ".ttf") || endsWith(name, ".otf") || name.find('/') != std::string::npos;
}

// Looked at, not opened: a FIFO in a font's place would hold an open up.
bool regularFileExists(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FontRegistry* FontRegistry::sharedFontRegistry() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static FontRegistry* instance = new FontRegistry();
    return instance;
}

FontRegistry::FontRegistry() {
    families_["Arial"] = kBundledSans;
    families_["Helvetica"] = kBundledSans;
    families_["Roboto-Bold"] = "fonts/Roboto-Bold.ttf";
}

void FontRegistry::registerFamily(const std::string& family, const std::string& file) {
    // Replaces an earlier entry, built-in ones included; the file is not checked until resolve.
    families_[family] = file;
}

std::string FontRegistry::findFile(const std::string& path) const {
    // The file to open is the full path, which is relative itself when the resource directory
    // is; FileUtils::isFileExist would resolve it a second time.
    FileUtils* files = FileUtils::sharedFileUtils();
    std::string full = files->fullPathForFilename(path);
    if (regularFileExists(full)) {
        return full;
    }
    if (regularFileExists(path)) {
        return path;
    }
    // "Images/fonts/x.ttf" with the resource directory ".../Images/".
    std::string folder = files->getResourceDirectory();
    if (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    // With /app/Images/ as the resource directory, folder becomes Images, and Images/fonts/x.ttf
    // is retried as fonts/x.ttf, giving /app/Images/fonts/x.ttf. Without a slash, npos + 1 is 0
    // and the whole string is kept.
    folder = folder.substr(folder.find_last_of('/') + 1);
    if (!folder.empty() && path.compare(0, folder.size() + 1, folder + "/") == 0) {
        std::string inside = files->fullPathForFilename(path.substr(folder.size() + 1));
        if (regularFileExists(inside)) {
            return inside;
        }
    }
    return std::string();
}

std::string FontRegistry::defaultSans() {
    std::string bundled = findFile(kBundledSans);
    if (!bundled.empty()) {
        return bundled;
    }
    // Only the system choice is cached. The bundled face is looked for on each call, so it is used
    // as soon as it can be found, for instance after the resource directory changes.
    if (defaultSans_.empty()) {
        for (const char* candidate : kSystemSans) {
            if (regularFileExists(candidate)) {
                defaultSans_ = candidate;
                break;
            }
        }
        reportOnce(kBundledSans, defaultSans_.empty() ? "missing, and no system sans either"
                                                      : "missing, using a system sans");
    }
    return defaultSans_;
}

void FontRegistry::reportOnce(const std::string& name, const char* what) {
    // The name alone is the key, so a later message with other text about the same name is not
    // logged.
    if (reported_.insert(name).second) {
        log("Font %s: %s", name.c_str(), what);
    }
}

std::string FontRegistry::resolve(const std::string& nameOrPath) {
    if (looksLikeFile(nameOrPath)) {
        std::string file = findFile(nameOrPath);
        if (!file.empty()) {
            return file;
        }
        reportOnce(nameOrPath, "not found, using the default sans");
        return defaultSans();
    }
    auto family = families_.find(nameOrPath);
    // The bundled file goes straight to defaultSans, which looks for it first anyway and reports
    // it if missing.
    if (family != families_.end() && family->second != kBundledSans) {
        std::string file = findFile(family->second);
        if (!file.empty()) {
            return file;
        }
        reportOnce(family->second, "not found, using the default sans");
    }
    return defaultSans();
}

}  // namespace petal
