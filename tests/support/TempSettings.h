#pragma once

#include <string>

#include "TempDirectory.h"
#include "petal/FileUtils.h"
#include "petal/UserDefault.h"

// The writable folder, and with it the key-value settings, in a fresh temporary folder for as
// long as this lives, so that a test neither reads nor writes the user's own settings. The
// settings are read again from that folder on first use; afterwards the default folder is back.
class TempSettings {
public:
    TempSettings() {
        petal::FileUtils::sharedFileUtils()->setWritablePath(folder_.path());
        petal::UserDefault::purgeSharedUserDefault();
    }
    ~TempSettings() {
        petal::UserDefault::purgeSharedUserDefault();
        petal::FileUtils::sharedFileUtils()->setWritablePath("");
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    // As after a restart: what is in memory is forgotten, the file is read again.
    void reload() const { petal::UserDefault::purgeSharedUserDefault(); }
    const TempDirectory& folder() const { return folder_; }

private:
    TempDirectory folder_;
};
