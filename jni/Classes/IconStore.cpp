/*
 * Decodes downloaded pictures, shrinks them and writes them as PNG files into a folder of limited
 * size. saveAsync wraps save in a background task, and keepOnly removes the files that are no
 * longer wanted, also in the background. Both change the folder under one lock, so the size that
 * save measures still holds when it writes.
 */
#include "IconStore.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "petal/AtomicFile.h"
#include "petal/Image.h"
#include "petal/Log.h"
#include "petal/TextureCache.h"

namespace {

// The room left in a folder is checked and taken in one step, whichever thread writes.
std::mutex& folderLock() {
    // Never destroyed, so a background task still running at exit can take it.
    static std::mutex* lock = new std::mutex();
    return *lock;
}

petal::Image::Limits sourceLimits() {
    petal::Image::Limits limits;
    limits.maxBytes = IconStore::kMaxSourceBytes;
    limits.maxWidth = IconStore::kMaxSourceSide;
    limits.maxHeight = IconStore::kMaxSourceSide;
    limits.maxPixels = IconStore::kMaxSourcePixels;
    return limits;
}

}  // namespace

void IconStore::saveAsync(std::vector<char> bytes, const std::string& path, Done done,
                          petal::Ref* owner) {
    // Both callables share this value: the background one stores the result, the second passes it
    // to `done`.
    auto outcome = std::make_shared<Outcome>(Outcome::NotWritten);
    // Shared, so copying the task copies a pointer and not the picture.
    auto body = std::make_shared<std::vector<char>>(std::move(bytes));
    petal::TextureCache::sharedTextureCache()->runInBackground(
        [outcome, body, path] {
            *outcome = save(*body, path);
            // Gives up the source bytes as soon as save returns, not when the task itself is
            // destroyed.
            body->clear();
            body->shrink_to_fit();
        },
        [outcome, done = std::move(done)] {
            if (done) {
                done(*outcome);
            }
        },
        owner);
}

// Does all its work on the calling thread. Decoding and encoding come before the lock, so slow
// pictures do not hold up other writers.
IconStore::Outcome IconStore::save(const std::vector<char>& bytes, const std::string& path) {
    petal::Image image;
    if (!image.initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                 sourceLimits())) {
        return Outcome::NotAPicture;
    }
    std::vector<std::uint8_t> png;
    if (!image.scaleDownToFit(kMaxSide, kMaxSide) || !image.encodePNG(true, png)) {
        return Outcome::NotWritten;
    }
    const std::filesystem::path target(path);
    std::lock_guard<std::mutex> lock(folderLock());
    // The file at `path` is left out because the write replaces it. With a limit of 1000 and 900
    // bytes in other files, a PNG of 100 bytes is saved and one of 101 is refused.
    const std::uintmax_t others = folderBytes(target.parent_path().string(), path);
    if (others + png.size() > kMaxFolderBytes) {
        petal::logWarn("SDK::icon %s not saved: the icons would take more than %ju bytes",
                       path.c_str(), kMaxFolderBytes);
        return Outcome::FolderFull;
    }
    return petal::AtomicFile::writeBytes(path, png.data(), png.size(), 0644) ? Outcome::Saved
                                                                             : Outcome::NotWritten;
}

void IconStore::keepOnly(const std::string& folder, const std::vector<std::string>& kept) {
    // Copied into a set that the task owns, since the caller's list may be gone when it runs. An
    // empty list removes every icon in the folder.
    const std::set<std::string> names(kept.begin(), kept.end());
    petal::TextureCache::sharedTextureCache()->runInBackground(
        [folder, names] {
            std::lock_guard<std::mutex> lock(folderLock());
            std::error_code error;
            for (std::filesystem::directory_iterator entry(folder, error), end;
                 !error && entry != end; entry.increment(error)) {
                const std::filesystem::path& file = entry->path();
                std::error_code statusError;
                // Only files with the icons' own extension are touched. symlink_status does not
                // follow links, so a link is not a regular file and stays.
                if (file.extension() == std::filesystem::path(fileNameFor("x")).extension() &&
                    names.count(file.filename().string()) == 0 &&
                    std::filesystem::is_regular_file(entry->symlink_status(statusError))) {
                    std::filesystem::remove(file, statusError);
                    petal::log("SDK::icon %s removed: no game promoted has it",
                               file.filename().string().c_str());
                }
            }
        },
        [] {});
}

// Takes no lock itself: save calls it with folderLock held, and locking that mutex again would
// deadlock. A folder that cannot be opened counts as 0.
std::uintmax_t IconStore::folderBytes(const std::string& folder, const std::string& except) {
    std::error_code error;
    std::uintmax_t total = 0;
    const std::filesystem::path left(except);
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& file = entry->path();
        std::error_code statusError;
        // Paths are compared as written, without looking at the disk, so `folder` must be spelled
        // as it is in `except`; save ensures this by using parent_path.
        if (file.extension() != left.extension() || file == left ||
            !std::filesystem::is_regular_file(entry->symlink_status(statusError))) {
            continue;
        }
        const std::uintmax_t size = entry->file_size(statusError);
        // A file whose size cannot be read adds nothing, and the count goes on.
        if (!statusError) {
            total += size;
        }
    }
    return total;
}
