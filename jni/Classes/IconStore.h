#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "IconFileName.h"
#include "petal/Ref.h"

// The promoted games' icons as files in the writable folder. A downloaded picture is decoded
// within the source limits, scaled down to fit kMaxSide × kMaxSide (the banner draws icons a few
// hundred pixels wide) and written as an RGB PNG, all on Petal's decode threads so that no frame
// waits for it. An icon that would take the icon files of its folder (every "*.png" there) past
// kMaxFolderBytes is not written.
class IconStore {
public:
    static constexpr int kMaxSide = 512;
    static constexpr std::size_t kMaxSourceBytes = 4u << 20;
    static constexpr int kMaxSourceSide = 4096;
    static constexpr std::uint64_t kMaxSourcePixels = 2048ull * 2048ull;
    static constexpr std::uintmax_t kMaxFolderBytes = 16u << 20;

    // The file a game's icon is kept in (IconFileName::of).
    static constexpr std::size_t kMaxStemLength = IconFileName::kMaxStemLength;
    static std::string fileNameFor(const std::string& gameName) {
        return IconFileName::of(gameName);
    }

    enum class Outcome { Saved, NotAPicture, FolderFull, NotWritten };
    using Done = std::function<void(Outcome outcome)>;

    // Writes `bytes` as the icon at `path` in the background; `done` runs on the rendering
    // thread afterwards, unless `owner` has been deleted by then.
    static void saveAsync(std::vector<char> bytes, const std::string& path, Done done,
                          petal::Ref* owner);
    // The same work on the calling thread.
    static Outcome save(const std::vector<char>& bytes, const std::string& path);
    // Removes, in the background, the icon files of `folder` that are not among `kept` (file
    // names as fileNameFor makes them): the icons of games no longer promoted.
    static void keepOnly(const std::string& folder, const std::vector<std::string>& kept);
    // The bytes of the icon files in `folder` (the regular files with the extension of
    // `except`), leaving out the file at `except`.
    static std::uintmax_t folderBytes(const std::string& folder, const std::string& except);
};
