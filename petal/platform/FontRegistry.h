#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace petal {

// Finds TrueType files for label fonts and keeps them open. Font files are read whole through
// RegularFile (a FIFO or device in a font's place is refused, not waited on) and kept in memory
// while a font made from them is open.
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
    // An open font at `pixelSize` pixels, cached by file and size; null if the file is not a font.
    TTF_Font* openFont(const std::string& file, int pixelSize);
    // Closes every cached font (they reopen on demand).
    void closeAll();

private:
    FontRegistry();
    std::string findFile(const std::string& path) const;
    std::string defaultSans();
    void reportOnce(const std::string& name, const char* what);
    // The whole file, read once through RegularFile; null (logged once) when it cannot be.
    const std::vector<std::uint8_t>* fileBytes(const std::string& file);

    std::map<std::string, std::string> families_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::vector<std::uint8_t>> files_;  // what the open fonts read
    std::set<std::string> reported_;
    std::string defaultSans_;
};

}  // namespace petal
