/*
 * Keeps a numbered history for one key in a folder of its own, as a document file and a small JSON
 * record per entry. The record is what makes an entry exist: listing looks at records only, and
 * lookups, new numbers and the search for the previous entry all build on that listing. Nothing is
 * cached, so each call sees the folder as it is.
 */
#include "History.h"

#include <jansson.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WholeFile.h"
#include "petal/AtomicFile.h"

namespace {

const char* const kDocument = ".json";
const char* const kRecord = ".entry";

std::string textMember(json_t* object, const char* name) {
    const char* value = json_string_value(json_object_get(object, name));
    return value != nullptr ? value : "";
}

std::optional<History::Entry> parseRecord(const std::string& text) {
    json_t* root = json_loadb(text.data(), text.size(), 0, nullptr);
    // Text that fails to parse gives a null root, which the lookup and json_decref() both accept,
    // so broken JSON and a missing id end the same way.
    if (!json_is_integer(json_object_get(root, "id"))) {
        json_decref(root);
        return std::nullopt;
    }
    History::Entry entry;
    entry.id = static_cast<int>(json_integer_value(json_object_get(root, "id")));
    entry.time = textMember(root, "time");
    entry.who = textMember(root, "who");
    entry.what = textMember(root, "what");
    entry.action = textMember(root, "action");
    // A missing source reads as 0, which is why recordText() leaves the member out for 0.
    entry.source = static_cast<int>(json_integer_value(json_object_get(root, "source")));
    json_decref(root);
    return entry;
}

std::string recordText(const History::Entry& entry) {
    json_t* root = json_object();
    json_object_set_new(root, "id", json_integer(entry.id));
    json_object_set_new(root, "time", json_string(entry.time.c_str()));
    json_object_set_new(root, "who", json_string(entry.who.c_str()));
    json_object_set_new(root, "what", json_string(entry.what.c_str()));
    json_object_set_new(root, "action", json_string(entry.action.c_str()));
    if (entry.source != 0) {
        json_object_set_new(root, "source", json_integer(entry.source));
    }
    char* dumped = json_dumps(root, JSON_INDENT(2) | JSON_PRESERVE_ORDER);
    std::string text = dumped != nullptr ? std::string(dumped) + "\n" : "";
    std::free(dumped);
    json_decref(root);
    return text;
}

// "000042" for 42: the files list in the entries' order.
std::string fileStem(int id) {
    // Six digits are a minimum: 1000000 gets seven and then sorts wrongly as text, so entries()
    // orders by number.
    char stem[16];
    std::snprintf(stem, sizeof stem, "%06d", id);
    return stem;
}

}  // namespace

History::History(const std::string& root, const std::string& key)
    : folder_(root + "/history/" + key) {}

std::string History::path(int id, const char* extension) const {
    return folder_ + "/" + fileStem(id) + extension;
}

std::vector<History::Entry> History::entries() const {
    std::vector<Entry> found;
    std::error_code error;
    // With the error_code form a missing folder gives an empty listing instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
        if (file.path().extension() != kRecord) {
            continue;
        }
        const std::optional<std::string> text = readWholeFile(file.path().string());
        const std::optional<Entry> entry = text ? parseRecord(*text) : std::nullopt;
        // The name must match the id inside, because path() derives names from ids. A record with
        // id 8 stored as 000007.entry is skipped.
        if (entry && entry->id > 0 && file.path().stem() == fileStem(entry->id)) {
            found.push_back(*entry);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return found;
}

std::optional<History::Entry> History::entry(int id) const {
    for (const Entry& entry : entries()) {
        if (entry.id == id) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<std::string> History::document(int id) const {
    return entry(id) ? readWholeFile(path(id, kDocument)) : std::nullopt;
}

std::optional<History::Entry> History::add(Entry entry, const std::string& document) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::vector<Entry> existing = entries();
    // Overrides any id the caller set. Gaps are not filled: after 1, 2 and 5 comes 6.
    entry.id = existing.empty() ? 1 : existing.back().id + 1;
    if (entry.time.empty()) {
        entry.time = now();
    }
    // The document goes first, so a record never appears before its document. If the process stops
    // in between, the leftover document is not listed, and the next add() takes the same number
    // and overwrites it.
    if (!petal::AtomicFile::write(path(entry.id, kDocument), document, 0644) ||
        !petal::AtomicFile::write(path(entry.id, kRecord), recordText(entry), 0644)) {
        std::remove(path(entry.id, kDocument).c_str());
        return std::nullopt;
    }
    return entry;
}

void History::remove(int id) const {
    // The record goes first, so an interruption leaves an unlisted document, not an entry without
    // one.
    std::remove(path(id, kRecord).c_str());
    std::remove(path(id, kDocument).c_str());
}

// Finds what to return to, looking through rollbacks. If entry 4 is a rollback to 2, the origin is
// 2 and the answer is 1, so repeated rollbacks move further back instead of swapping between two
// documents.
std::optional<History::Entry> History::previous() const {
    const std::vector<Entry> all = entries();
    if (all.empty()) {
        return std::nullopt;
    }
    // A rollback's source is always older than the rollback, so this walk ends.
    Entry origin = all.back();
    while (origin.action == "rollback") {
        const auto source = std::find_if(all.begin(), all.end(), [&origin](const Entry& e) {
            return e.id == origin.source && e.id < origin.id;
        });
        // If the source is gone, the rollback itself serves as origin and the entry just before it
        // is returned.
        if (source == all.end()) {
            break;
        }
        origin = *source;
    }
    std::optional<Entry> before;
    // The list ascends by id, so the last match is the nearest older entry; with none older the
    // result stays empty.
    for (const Entry& entry : all) {
        if (entry.id < origin.id) {
            before = entry;
        }
    }
    return before;
}

std::string History::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
