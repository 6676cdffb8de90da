/*
 * Publishes one game's document under a lock and keeps the history and the live file in step.
 * publish() takes the lock, stores a live document the latest entry does not match, adds the new
 * entry, and only then replaces the live file, so a failure at an earlier step leaves that file
 * alone. The lock descriptor is the object's only changing state.
 */
#include "SiteFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "WholeFile.h"
#include "petal/AtomicFile.h"

namespace {

// When a file was last written, as the history writes times.
std::string modificationTime(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return History::now();
    }
    std::tm utc{};
    gmtime_r(&info.st_mtime, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

SiteFolder::SiteFolder(const std::string& root, const std::string& key)
    : root_(root), key_(key), history_(root, key) {}

SiteFolder::~SiteFolder() {
    // Closing the descriptor releases the flock, so the turn lasts until the object is destroyed,
    // not just until publish() returns.
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

bool SiteFolder::isFolder(const std::string& root) {
    struct stat info {};
    return ::stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string SiteFolder::livePath() const {
    return root_ + "/games/" + key_ + ".json";
}

std::optional<std::string> SiteFolder::live() const {
    return readWholeFile(livePath());
}

bool SiteFolder::lock() {
    if (lock_ >= 0) {
        return true;
    }
    ::mkdir((root_ + "/history").c_str(), 0755);
    // mkdir's result is ignored because the folder may exist already; a folder that could not be
    // made shows up as a failed open.
    lock_ = ::open((root_ + "/history/" + key_ + ".lock").c_str(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
        std::perror("velora-config: cannot lock the history");
        return false;
    }
    return true;
}

bool SiteFolder::keepUnknownLive() {
    const std::optional<std::string> current = live();
    if (!current) {
        return true;
    }
    const std::vector<History::Entry> entries = history_.entries();
    // Only the latest entry is compared: a live file put back by hand to an older entry's text is
    // kept as a new one.
    if (!entries.empty() && history_.document(entries.back().id) == current) {
        return true;
    }
    History::Entry found;
    found.time = modificationTime(livePath());
    found.who = "-";
    found.what = "live document the history did not hold";
    found.action = "found";
    return history_.add(found, *current).has_value();
}

std::optional<History::Entry> SiteFolder::publish(const std::string& document,
                                                  History::Entry entry) {
    if (!lock()) {
        return std::nullopt;
    }
    ::mkdir((root_ + "/games").c_str(), 0755);
    const std::optional<History::Entry> added =
        keepUnknownLive() ? history_.add(entry, document) : std::nullopt;
    if (!added) {
        std::fprintf(stderr, "velora-config: cannot write the history under %s/history\n",
                     root_.c_str());
        return std::nullopt;
    }
    if (!petal::AtomicFile::write(livePath(), document, 0644)) {
        std::fprintf(stderr, "velora-config: cannot write %s\n", livePath().c_str());
        // The entry was written first, so it is taken back when the live file could not be
        // replaced.
        history_.remove(added->id);
        return std::nullopt;
    }
    return added;
}
