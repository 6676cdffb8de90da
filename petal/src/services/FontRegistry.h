#pragma once

#include <map>
#include <set>
#include <string>

namespace petal {

// Finds the TrueType files for label fonts (the platform's text rasteriser opens them, see
// FontCache).
//
// A label names its font either by file (anything ending in ".ttf" / ".otf" or holding a '/'),
// looked up through FileUtils, as given, and without a leading resource-folder name ("Images/…"),
// or by family name through a small table ("Arial" → the bundled sans). Unknown names and
// files that cannot be found use the bundled sans (logged once per name). When the bundled sans
// itself is missing, an installed system sans is used instead.
class FontRegistry {
public:
    static FontRegistry* sharedFontRegistry();

    // The file to load for a font name or path; empty only when no font at all can be found.
    std::string resolve(const std::string& nameOrPath);
    // Maps a family name to a file (relative to the resource directory or absolute).
    void registerFamily(const std::string& family, const std::string& file);

private:
    FontRegistry();
    std::string findFile(const std::string& path) const;
    std::string defaultSans();
    void reportOnce(const std::string& name, const char* what);

    std::map<std::string, std::string> families_;
    std::set<std::string> reported_;
    std::string defaultSans_;
};

}  // namespace petal
