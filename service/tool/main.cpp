// velora-config: checks a configuration document exactly as the game reads it, publishes a usable
// one into the folder the configuration service's nginx site serves, keeps every published
// document in a history and republishes an earlier one on demand. `--help` lists the commands.
//
// Exit status: 0 done (diff: the documents are the same), 1 refused or failed (diff: they
// differ), 2 wrong usage.
#include <jansson.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentCheck.h"
#include "History.h"
#include "SiteFolder.h"
#include "TextDiff.h"
#include "VeloraSettings.h"
#include "WholeFile.h"

namespace {

const char* const kUsage =
    "usage: velora-config [--strict] check FILE\n"
    "       velora-config [--strict] [--who NAME] [--what TEXT] publish FILE ROOT KEY\n"
    "       velora-config list ROOT KEY\n"
    "       velora-config diff ROOT KEY A B\n"
    "       velora-config [--strict] [--who NAME] [--what TEXT] rollback ROOT KEY [ID]\n"
    "       velora-config --version\n"
    "\n"
    "  check     reads FILE as the game would and reports what it makes of it\n"
    "  publish   checks FILE, keeps it as the next history entry and makes it the live\n"
    "            document ROOT/games/KEY.json (replaced whole or not at all)\n"
    "  list      the history of KEY, oldest first; * marks the live document\n"
    "  diff      compares two entries (an ID, or \"live\") member by member\n"
    "  rollback  republishes entry ID, by default the one before the live document's\n"
    "\n"
    "  --strict  refuses a document with warnings too\n"
    "  --who     who publishes (default: the login name); --what: why, for the history\n"
    "  ROOT      the site's document root, which must exist; KEY: the game's UUID\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

struct Arguments {
    bool strict = false;
    bool help = false;
    bool version = false;
    // Left empty, this becomes the login name at publishing; an empty `what` is stored as it is.
    std::string who;
    std::string what;
    std::vector<std::string> words;  // the command and its operands
};

// Options come before the command or among its operands; "--" ends them.
std::optional<Arguments> parse(int argc, char** argv) {
    Arguments arguments;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "-" and an empty word count as operands, as does anything after "--", so a file
        // named "-x" can be given as "-- -x".
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            arguments.words.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            arguments.help = true;
        } else if (word == "--version") {
            arguments.version = true;
        } else if (word == "--strict") {
            arguments.strict = true;
        } else if ((word == "--who" || word == "--what") && i + 1 < argc) {
            (word == "--who" ? arguments.who : arguments.what) = argv[++i];
        } else {
            // An unknown option ends up here, and so does --who or --what as the last word, which
            // has no value to take.
            return std::nullopt;
        }
    }
    return arguments;
}

bool isKey(const std::string& key) {
    // regex_match needs the whole text to fit, so a key cannot bring a slash or a dot into the
    // file names made from it.
    static const std::regex uuid(
        "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    return std::regex_match(key, uuid);
}

std::string loginName() {
    // SUDO_USER comes first so that a publish run through sudo records the person who ran it
    // instead of root. An unset or empty variable falls through to the next, and then to the
    // account of the effective user.
    for (const char* variable : {"SUDO_USER", "USER", "LOGNAME"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && *name != '\0') {
            return name;
        }
    }
    const passwd* user = ::getpwuid(::geteuid());
    return user != nullptr ? user->pw_name : "unknown";
}

// A text from the command line or a record, on one line of the terminal.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // The cast keeps bytes above 0x7f as they are, so UTF-8 text survives; "a\nb" becomes
        // "a?b".
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) {
            c = '?';
        }
    }
    return out.empty() ? "-" : out;
}

std::string describe(const History::Entry& entry) {
    std::string action = entry.action;
    if (entry.action == "rollback") {
        action += " to " + std::to_string(entry.source);
    }
    return entry.time + "  " + action + "  " + printable(entry.who) + "  " + printable(entry.what);
}

// Whether ROOT is a folder, saying so when it is not.
bool isRoot(const std::string& root) {
    if (SiteFolder::isFolder(root)) {
        return true;
    }
    std::fprintf(stderr,
                 "velora-config: %s is no folder: give the site's document root, which is never "
                 "created here\n",
                 root.c_str());
    return false;
}

// An entry's number from the command line; 0 (no entry) for anything else.
int entryId(const std::string& word) {
    // At most eight digits, so the largest value, 99999999, fits an int and std::stoi cannot
    // throw. "007" gives 7; "+7", "live" and an empty word give 0.
    const bool digits = !word.empty() && word.size() < 9 &&
                        word.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::stoi(word) : 0;
}

// Checks `text` and, when it is accepted, publishes it; the check's report first.
int checkAndPublish(const std::string& text, const Arguments& arguments, SiteFolder& site,
                    History::Entry entry) {
    // Both publish and rollback come through here, so an old document is checked again by today's
    // rules before it goes live; `strict` decides whether warnings refuse it.
    const DocumentCheck check = DocumentCheck::read(text);
    std::fputs(check.report(arguments.strict).c_str(), stdout);
    if (!check.accepted(arguments.strict)) {
        return 1;
    }
    // who and what describe this run, so a rollback carries its own and not those of the entry it
    // republishes.
    entry.who = arguments.who.empty() ? loginName() : arguments.who;
    entry.what = arguments.what;
    const std::optional<History::Entry> published = site.publish(text, entry);
    if (!published) {
        return 1;
    }
    std::printf("published %s as entry %d\n", site.livePath().c_str(), published->id);
    return 0;
}

int check(const Arguments& arguments) {
    const std::optional<std::string> text = readWholeFile(arguments.words[1]);
    if (!text) {
        std::fprintf(stderr, "velora-config: cannot read %s\n", arguments.words[1].c_str());
        return 1;
    }
    const DocumentCheck check = DocumentCheck::read(*text);
    std::fputs(check.report(arguments.strict).c_str(), stdout);
    return check.accepted(arguments.strict) ? 0 : 1;
}

int publish(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    if (!isRoot(words[2])) {
        return 1;
    }
    const std::optional<std::string> text = readWholeFile(words[1]);
    if (!text) {
        std::fprintf(stderr, "velora-config: cannot read %s\n", words[1].c_str());
        return 1;
    }
    SiteFolder site(words[2], words[3]);
    History::Entry entry;
    entry.action = "publish";
    return checkAndPublish(*text, arguments, site, entry);
}

int list(const Arguments& arguments) {
    if (!isRoot(arguments.words[1])) {
        return 1;
    }
    SiteFolder site(arguments.words[1], arguments.words[2]);
    const std::vector<History::Entry> entries = site.history().entries();
    const std::optional<std::string> live = site.live();
    // Entries start at 1, so 0 stands for no match. The loop runs on to the last match: after
    // publishing A, then B, then rolling back to A, entries 1 and 3 both hold the live text and 3
    // gets the mark.
    int liveId = 0;
    for (const History::Entry& entry : entries) {
        if (live && site.history().document(entry.id) == live) {
            liveId = entry.id;
        }
    }
    if (entries.empty()) {
        std::puts("nothing published for this key yet");
    }
    for (const History::Entry& entry : entries) {
        std::printf("%c %4d  %s\n", entry.id == liveId ? '*' : ' ', entry.id,
                    describe(entry).c_str());
    }
    if (!live) {
        std::puts("no live document");
    } else if (liveId == 0) {
        std::puts("the live document is in no entry: the next publish or rollback keeps it");
    }
    return 0;
}

// An entry's document as JSON laid out one member a line (keys sorted), so that a diff shows
// members; a text that is not JSON as it is.
std::string laidOut(const std::string& text) {
    // Whitespace and member order vanish here: {"b":1,"a":2} and {"a":2, "b":1} lay out alike.
    // jansson returns null for text it cannot parse, and both free() and json_decref() accept
    // null, so that path needs no branch of its own.
    json_t* root = json_loadb(text.data(), text.size(), 0, nullptr);
    char* dumped = root != nullptr ? json_dumps(root, JSON_INDENT(2) | JSON_SORT_KEYS) : nullptr;
    std::string out = dumped != nullptr ? std::string(dumped) + "\n" : text;
    std::free(dumped);
    json_decref(root);
    return out;
}

struct Side {
    std::string name;
    std::string text;
};

std::optional<Side> side(const SiteFolder& site, const std::string& id) {
    if (id == "live") {
        const std::optional<std::string> live = site.live();
        return live ? std::optional<Side>(Side{"live " + site.livePath(), *live}) : std::nullopt;
    }
    // A word that is no number becomes 0, an id no entry has, so it ends as no side at all. An
    // entry needs both its record and its document to be compared.
    const std::optional<History::Entry> entry = site.history().entry(entryId(id));
    const std::optional<std::string> text = site.history().document(entryId(id));
    if (!entry || !text) {
        return std::nullopt;
    }
    return Side{"entry " + std::to_string(entry->id) + "  " + describe(*entry), *text};
}

int diff(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    if (!isRoot(words[1])) {
        // 2 and not 1, because for this command 1 means that the documents differ.
        return 2;
    }
    SiteFolder site(words[1], words[2]);
    const std::optional<Side> before = side(site, words[3]);
    const std::optional<Side> after = side(site, words[4]);
    if (!before || !after) {
        std::fprintf(stderr, "velora-config: no entry %s\n",
                     (before ? words[4] : words[3]).c_str());
        return 2;
    }
    const std::string shown =
        TextDiff::unified(laidOut(before->text), laidOut(after->text), before->name, after->name);
    std::fputs(shown.c_str(), stdout);
    // JSON documents that differ only in layout or member order compare as the same, with status
    // 0.
    return shown.empty() ? 0 : 1;
}

int rollback(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    if (!isRoot(words[1])) {
        return 1;
    }
    SiteFolder site(words[1], words[2]);
    const std::optional<History::Entry> target =
        words.size() == 4 ? site.history().entry(entryId(words[3])) : site.history().previous();
    if (!target) {
        std::fprintf(stderr, "velora-config: %s\n",
                     words.size() == 4 ? ("no entry " + words[3]).c_str()
                                       : "no earlier entry to roll back to");
        return 1;
    }
    const std::optional<std::string> text = site.history().document(target->id);
    // `text` is tested first because two empty optionals compare equal: without it, an entry with
    // no readable document and no live file would be reported as live already. A match adds no
    // entry, so repeating a rollback to the same ID leaves the history as it is.
    if (text && site.live() == text) {
        std::printf("entry %d is live already\n", target->id);
        return 0;
    }
    History::Entry entry;
    entry.action = "rollback";
    // The source lets History::previous() follow a rollback back to the entry whose document it
    // holds. With entries 1, 2 and 3, the first rollback without an ID republishes 2 as entry 4,
    // and the next one republishes 1.
    entry.source = target->id;
    return text ? checkAndPublish(*text, arguments, site, entry) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        return usage();
    }
    // Help and version win over any command and operands, but not over a malformed option, which
    // has already ended in usage.
    if (arguments->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (arguments->version) {
        std::printf("velora-config %s\n", VeloraSettings::kBuildVersion);
        return 0;
    }
    const std::vector<std::string>& words = arguments->words;
    const std::string command = words.empty() ? "" : words[0];
    // The command itself is not an operand; with no words at all, subtracting 1 would wrap to a
    // huge unsigned count.
    const std::size_t operands = words.size() - (words.empty() ? 0 : 1);
    // Every command but check names a game: its key must be a UUID, so that it can name files.
    const std::size_t keyAt = command == "publish" ? 3 : 2;
    // In "publish FILE ROOT KEY" the key is word 3, in "list ROOT KEY" word 2. With fewer words
    // there is no key to test, and the command falls through to usage.
    if (command != "check" && words.size() > keyAt && !isKey(words[keyAt])) {
        std::fprintf(stderr, "velora-config: the key must be a UUID (8-4-4-4-12 hexadecimal)\n");
        return 2;
    }
    // The exact operand counts are what lets the command functions index `words` without checking
    // its size; a new operand must be counted here too.
    if (command == "check" && operands == 1) {
        return check(*arguments);
    }
    if (command == "publish" && operands == 3) {
        return publish(*arguments);
    }
    if (command == "list" && operands == 2) {
        return list(*arguments);
    }
    if (command == "diff" && operands == 4) {
        return diff(*arguments);
    }
    if (command == "rollback" && (operands == 2 || operands == 3)) {
        return rollback(*arguments);
    }
    return usage();
}
