/*
 * Replaces a file's contents so that readers find either the old file or the complete new one.
 * writeBytes fills a temporary in the target's folder, flushes it to disk and renames it over the
 * target; on failure it deletes the temporary and leaves errno for the caller. Writers take turns
 * through an flock on the folder, and removeLeftovers takes the same lock to delete temporaries
 * that an interrupted write left behind.
 */
#include "petal/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "petal/Log.h"

namespace petal {

namespace {

constexpr int kTemporaryNameAttempts = 16;
constexpr int kLockPolls = 500;
constexpr useconds_t kLockPollMicros = 10000;

// Closes a descriptor on scope exit, keeping errno as it was.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            int saved = errno;
            ::close(fd_);
            errno = saved;
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports whether the close succeeded.
    bool close() {
        int fd = fd_;
        // Cleared first so the destructor does not close the same number again, which another
        // thread may have reused.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop goes on from there; a result of zero
        // becomes EIO, as write sets no errno then.
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Waits a bounded time for the folder's writer lock; an unlocked write is still whole, only its
// order against the other writer is left to chance.
void lockFolder(int folder, const std::string& path) {
    for (int poll = 0; poll < kLockPolls; ++poll) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return;
        // Only a held lock or a signal is worth another try; on other errors the write goes on
        // unlocked. 500 polls of 10 ms wait about 5 seconds.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        ::usleep(kLockPollMicros);
    }
    logWarn("Writing %s without the folder lock: another writer has held it too long",
            path.c_str());
}

constexpr std::size_t kSuffixDigits = 16;

std::string temporaryName(const std::string& base) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[kSuffixDigits + 1];
    // A base of save.dat and a random 255 give .save.dat.00000000000000ff; the zero padding keeps
    // the suffix at 16 digits, which isTemporaryName relies on.
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    return "." + base + "." + suffix;
}

// Whether `name` is one temporaryName() gives.
bool isTemporaryName(const std::string& name) {
    // The shortest match has 19 characters: in .a.0123456789abcdef the second dot is at 19 - 16 -
    // 1 = 2.
    if (name.size() < kSuffixDigits + 3 || name[0] != '.')
        return false;
    const std::size_t dot = name.size() - kSuffixDigits - 1;
    return name[dot] == '.' &&
           name.find_first_not_of("0123456789abcdef", dot + 1) == std::string::npos;
}

// The folder's entries, read through a descriptor of its own; null if they cannot be.
DIR* openEntries(int folder) {
    // closedir closes the descriptor it was given, so it gets a copy; the original stays open and
    // keeps the lock.
    const int copy = ::dup(folder);
    DIR* entries = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (entries == nullptr && copy >= 0)
        ::close(copy);
    return entries;
}

int createTemporary(int folder, const std::string& base, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        name = temporaryName(base);
        int fd = ::openat(folder, name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a name clash is retried; O_EXCL makes openat fail rather than reuse an existing
        // entry.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

bool AtomicFile::writeBytes(const std::string& path, const void* data, std::size_t size,
                            mode_t mode) {
    std::size_t slash = path.find_last_of('/');
    std::string folderPath = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") {
        errno = EISDIR;
        return false;
    }
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return false;
    lockFolder(folder.get(), path);  // released when the folder is closed

    std::string temporary;
    Descriptor file(createTemporary(folder.get(), base, mode, temporary));
    if (file.get() < 0)
        return false;
    bool ok = writeAll(file.get(), static_cast<const unsigned char*>(data), size) &&
              ::fsync(file.get()) == 0;
    // close stands first so that it runs even after a failed write, and its own failure counts
    // too.
    ok = file.close() && ok;
    // The data is flushed before the rename, so that after a crash the target's name does not lead
    // to a half-written file.
    if (ok && ::renameat(folder.get(), temporary.c_str(), folder.get(), base.c_str()) == 0) {
        ::fsync(folder.get());
        return true;
    }
    int saved = errno;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    errno = saved;
    return false;
}

bool AtomicFile::write(const std::string& path, const std::string& bytes, mode_t mode) {
    return writeBytes(path, bytes.data(), bytes.size(), mode);
}

int AtomicFile::removeLeftovers(const std::string& folderPath) {
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return 0;
    int locked;
    // The lock is tried without waiting: if a writer holds it, its temporary may be in use, so
    // nothing is removed and the result is 0.
    while ((locked = ::flock(folder.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    DIR* entries = locked == 0 ? openEntries(folder.get()) : nullptr;
    if (entries == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat info;
        if (isTemporaryName(name) &&
            ::fstatat(folder.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && ::unlinkat(folder.get(), name.c_str(), 0) == 0) {
            logWarn("Removed %s%s%s, left unfinished by an earlier run", folderPath.c_str(),
                    folderPath.back() == '/' ? "" : "/", name.c_str());
            ++removed;
        }
    }
    ::closedir(entries);
    return removed;
}

}  // namespace petal
