#pragma once

#include <map>
#include <string>

namespace petal {

// Persistent key-value settings: bools and integers by key, read from "UserDefault.xml" in the
// writable directory on first use (set the writable directory before that). Setters change the
// values in memory; `flush` writes them through `AtomicFile`, so a crash during a flush, or another
// process flushing the same folder, leaves a whole file (the previous one or the new one). A corrupt or unreadable file is logged and read as
// no settings. Rendering thread only.
class UserDefault {
public:
    static UserDefault* sharedUserDefault();
    // Forgets the shared instance; the next `sharedUserDefault()` reads the file again.
    static void purgeSharedUserDefault();

    // A missing key, or one holding another type's value, gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);

    // True when the file holds every value set so far; failures are logged.
    bool flush();

    const std::string& getFilePath() const { return path_; }

private:
    UserDefault();
    void load();
    void set(const std::string& key, std::string text);
    const std::string* find(const std::string& key) const;
    std::string serialise() const;

    std::string path_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace petal
