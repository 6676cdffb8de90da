/*
 * Opens fonts by file and pixel size and hands out the same pointer for each pair until closeAll.
 * A request tries the font map, then the file's bytes, which all sizes share, then SDL_ttf.
 * closeAll makes every pointer handed out before it invalid.
 */
#include "FontCache.h"

#include <SDL_ttf.h>

#include "petal/Log.h"
#include "petal/RegularFile.h"

namespace petal {

FontCache* FontCache::sharedFontCache() {
    static FontCache* instance = new FontCache();
    return instance;
}

void FontCache::reportOnce(const std::string& name, const char* what) {
    if (reported_.insert(name).second) {
        log("Font %s: %s", name.c_str(), what);
    }
}

TTF_Font* FontCache::openFont(const std::string& file, int pixelSize) {
    if (file.empty() || pixelSize <= 0) {
        return nullptr;
    }
    auto key = std::make_pair(file, pixelSize);
    auto cached = fonts_.find(key);
    if (cached != fonts_.end()) {
        return cached->second;
    }
    // A failed start is not cached, so the next request tries again.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        reportOnce("SDL_ttf", TTF_GetError());
        return nullptr;
    }
    const std::vector<std::uint8_t>* bytes = fileBytes(file);
    TTF_Font* font = nullptr;
    if (bytes != nullptr) {
        // The 1 makes SDL_ttf free the SDL_RWops wrapper; the bytes themselves stay in files_.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                              pixelSize);
        if (font == nullptr) {
            reportOnce(file, "cannot be opened as a font");
        }
    }
    // A null is stored too, so this file and size are not tried again until closeAll.
    fonts_[key] = font;
    return font;
}

// A font reads its file as it draws, so the bytes stay while any size of it is open.
const std::vector<std::uint8_t>* FontCache::fileBytes(const std::string& file) {
    auto kept = files_.find(file);
    if (kept != files_.end()) {
        return &kept->second;
    }
    std::vector<std::uint8_t> bytes;
    std::string why;
    const RegularFile::Result read = RegularFile::read(file, bytes, why);
    if (read != RegularFile::Result::Read) {
        const std::string what =
            read == RegularFile::Result::Missing ? "missing" : "refused: " + why;
        reportOnce(file, what.c_str());
        return nullptr;
    }
    // Map entries do not move, so the pointer stays good while other files are added.
    return &files_.emplace(file, std::move(bytes)).first->second;
}

void FontCache::closeAll() {
    // Fonts are closed before the bytes they read from are freed.
    for (auto& entry : fonts_) {
        if (entry.second != nullptr) {
            TTF_CloseFont(entry.second);
        }
    }
    fonts_.clear();
    files_.clear();
}

}  // namespace petal
