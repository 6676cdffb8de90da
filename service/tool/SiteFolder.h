#pragma once

#include <optional>
#include <string>

#include "History.h"

// One game's documents in the folder the configuration service's nginx site serves: the live
// document <root>/games/<key>.json and its history (History). Publishing keeps the document as
// the next entry, then replaces the live one whole (written aside, synced, renamed over it), so
// nginx serves the old document or the new one and never half of either. A live document the
// history does not hold (written by hand, or before the history) is kept as a "found" entry
// first, so nothing that was ever served is lost. Publishers of one game take turns through a
// lock file beside the history. The root itself must exist: it is the site's, never made here.
class SiteFolder {
public:
    SiteFolder(const std::string& root, const std::string& key);
    ~SiteFolder();
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;

    static bool isFolder(const std::string& root);

    std::string livePath() const;
    std::optional<std::string> live() const;
    const History& history() const { return history_; }

    // Publishes `document` as a new entry with `who`, `what`, `action` and `source` filled in;
    // none when the entry or the live document could not be written (the live one is then as
    // it was). Takes the lock for its whole length.
    std::optional<History::Entry> publish(const std::string& document, History::Entry entry);

private:
    bool lock();
    bool keepUnknownLive();

    std::string root_;
    std::string key_;
    History history_;
    int lock_ = -1;
};
