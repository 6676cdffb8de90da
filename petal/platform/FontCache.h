#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace petal {

// The fonts the text rasteriser has open, by file and pixel size. Font files are read whole
// through RegularFile (a FIFO or device in a font's place is refused, not waited on) and kept in
// memory while a font made from them is open. A file that cannot be read or is not a font is
// logged once and stays null.
class FontCache {
public:
    static FontCache* sharedFontCache();

    // An open font at `pixelSize` pixels; null if the file is not a font.
    TTF_Font* openFont(const std::string& file, int pixelSize);
    // Closes every cached font (they reopen on demand).
    void closeAll();

private:
    FontCache() = default;
    void reportOnce(const std::string& name, const char* what);
    // The whole file, read once through RegularFile; null (logged once) when it cannot be.
    const std::vector<std::uint8_t>* fileBytes(const std::string& file);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::vector<std::uint8_t>> files_;  // what the open fonts read
    std::set<std::string> reported_;
};

}  // namespace petal
