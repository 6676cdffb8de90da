/*
 * Keeps settings as text by key in memory and stores them as an XML file in the writable
 * directory. The constructor loads the file, getters convert the text or fall back to the caller's
 * default, and setters change memory and mark it dirty. Nothing here reaches the disk until
 * flush() is called.
 */
#include "petal/UserDefault.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "petal/AtomicFile.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace petal {

namespace {

const char* const kFileName = "UserDefault.xml";
const char* const kRoot = "settings";
const char* const kEntry = "entry";

// Returns the pointer by reference, so that creating and purging act on the same variable.
UserDefault*& sharedInstance() {
    static UserDefault* instance = nullptr;
    return instance;
}

// Accepts a decimal number that fills the text up to its end and fits an int; value is untouched
// otherwise. "42" gives 42, while "42px" stops at 'p' and "2147483648" is past INT_MAX, so both
// fail.
bool parseInteger(const std::string& text, int& value) {
    if (text.empty())
        return false;
    // strtol reports overflow through errno but does not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

UserDefault* UserDefault::sharedUserDefault() {
    UserDefault*& instance = sharedInstance();
    if (instance == nullptr)
        instance = new UserDefault();
    return instance;
}

// The pointer is reset so that the next sharedUserDefault() builds a new instance, which loads the
// file afresh. Pointers obtained earlier are dangling after this.
void UserDefault::purgeSharedUserDefault() {
    delete sharedInstance();
    sharedInstance() = nullptr;
}

UserDefault::UserDefault() {
    std::string directory = FileUtils::sharedFileUtils()->getWritablePath();
    if (directory.empty()) {
        logWarn("Settings are kept in memory only: no writable directory");
        // path_ stays empty, which is how flush() knows there is nowhere to write.
        return;
    }
    path_ = directory + kFileName;
    load();
}

void UserDefault::load() {
    // Having no file yet is normal, so it passes without a warning.
    if (::access(path_.c_str(), F_OK) != 0)
        return;
    bool readable = false;
    std::vector<std::uint8_t> bytes = FileUtils::sharedFileUtils()->getFileData(path_, readable);
    if (!readable) {
        logWarn("Settings file %s is unreadable; starting with no settings", path_.c_str());
        return;
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    pugi::xml_node root = document.child(kRoot);
    if (!parsed || !root) {
        // An unusable file leaves values_ empty but path_ set, so the next flush() after a change
        // replaces it.
        logWarn("Settings file %s is corrupt (%s); starting with no settings", path_.c_str(),
                parsed ? "no settings element" : parsed.description());
        return;
    }
    for (pugi::xml_node entry : root.children(kEntry)) {
        pugi::xml_attribute key = entry.attribute("key");
        // Entries without a key are skipped, and of two with the same key the later one wins.
        if (key)
            values_[key.value()] = entry.text().get();
    }
}

const std::string* UserDefault::find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Only the exact texts "true" and "false" count; "1" or "True" gives the default.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* text = find(key);
    if (text != nullptr && (*text == "true" || *text == "false"))
        return *text == "true";
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const std::string* text = find(key);
    int value = defaultValue;
    if (text != nullptr && parseInteger(*text, value))
        return value;
    return defaultValue;
}

void UserDefault::set(const std::string& key, std::string text) {
    auto found = values_.find(key);
    // Storing an equal value leaves dirty_ alone, which spares the next flush() a write.
    if (found != values_.end() && found->second == text)
        return;
    values_[key] = std::move(text);
    dirty_ = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, std::to_string(value));
}

std::string UserDefault::serialise() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, text] : values_) {
        pugi::xml_node entry = root.append_child(kEntry);
        entry.append_attribute("key") = key.c_str();
        entry.text() = text.c_str();
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

// True means that nothing is left to save, so an unchanged store succeeds even without a path.
// After a failed write dirty_ stays set and a later flush() tries again.
bool UserDefault::flush() {
    if (!dirty_)
        return true;
    if (path_.empty())
        return false;
    if (!AtomicFile::write(path_, serialise())) {
        logError("Cannot write settings file %s: %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace petal
