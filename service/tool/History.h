#pragma once

#include <optional>
#include <string>
#include <vector>

// Every document published for one game on one site, kept under <root>/history/<key>/: each
// document as it was published (<id>.json) and its record (<id>.entry: when, who, what, how).
// Entries are numbered from 1 in the order they were made and never change. The record is
// written after its document, so a document without one (a publish cut short) is no entry.
// Callers take turns through SiteFolder's lock.
class History {
public:
    struct Entry {
        int id = 0;
        std::string time;    // UTC, "2027-01-04T23:44:52Z"
        std::string who;     // from the command line, or the user's login name
        std::string what;    // from the command line; may be empty
        std::string action;  // "publish", "rollback", or "found" (live before the history knew it)
        int source = 0;      // for a rollback, the entry whose document it republished
    };

    History(const std::string& root, const std::string& key);

    // Oldest first.
    std::vector<Entry> entries() const;
    std::optional<Entry> entry(int id) const;
    std::optional<std::string> document(int id) const;
    // Keeps `document` as the next entry (its id and, when empty, its time are filled in).
    std::optional<Entry> add(Entry entry, const std::string& document) const;
    // Takes back an entry whose publish failed.
    void remove(int id) const;

    // The entry a rollback without an id republishes: the one made before the entry whose
    // document is the latest entry's (a rollback's source, followed back). None when there is
    // no such entry.
    std::optional<Entry> previous() const;

    static std::string now();

private:
    std::string path(int id, const char* extension) const;

    std::string folder_;
};
