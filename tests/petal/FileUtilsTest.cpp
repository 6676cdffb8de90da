/*
 * Checks how the shared FileUtils turns names into paths, reads whole files and picks the folder
 * for writable data. Names are joined to a resource directory, which may itself lie in a resource
 * root, and reads report failure through a flag and the log. Since every test works on the same
 * FileUtils object, the fixture gives each one a temporary resource directory and a known
 * application name, then puts the settings back. The last tests change environment variables and
 * plant folders, so they also restore the process around them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "petal/FileUtils.h"
#include "petal/RegularFile.h"

namespace {

using petal::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files->setResourceDirectory(resources.path());
        files->setPopupNotify(true);
        // The old name has to be read before it is replaced. It is the one setting that goes back
        // to its former value; the others are reset to fixed values.
        applicationName = files->getApplicationName();
        files->setApplicationName("garden");
    }
    void TearDown() override {
        files->setApplicationName(applicationName);
        files->setResourceRoot("");
        files->setResourceDirectory("");
        files->setWritablePath("");
        files->setPopupNotify(true);
    }
    FileUtils* files = FileUtils::sharedFileUtils();
    TempDirectory resources;
    std::string applicationName;
};

TEST_F(FileUtilsTest, RelativePathsResolveAgainstTheResourceDirectory) {
    files->setResourceDirectory("Images");
    EXPECT_EQ(files->fullPathForFilename("Common/a.png"), "Images/Common/a.png");
    // A trailing slash makes no difference: both spellings give one slash between directory and
    // name.
    files->setResourceDirectory("Images/");
    EXPECT_EQ(files->fullPathForFilename("Common/a.png"), "Images/Common/a.png");
    EXPECT_EQ(files->fullPathForFilename("/abs/a.png"), "/abs/a.png");
    // An empty directory adds nothing, not even a slash, so the name does not turn into an
    // absolute path.
    files->setResourceDirectory("");
    EXPECT_EQ(files->fullPathForFilename("Common/a.png"), "Common/a.png");
}

// A host that owns its files names the folder holding the resource directory, before or after
// the directory itself is named; an absolute directory ignores the root.
TEST_F(FileUtilsTest, ARelativeResourceDirectoryLiesInsideTheResourceRoot) {
    // Here the directory is named before the root, so the two must be joined again when the root
    // arrives. "Sounds/" below covers the other order.
    files->setResourceDirectory("Images");
    files->setResourceRoot("/data/app/assets");
    EXPECT_EQ(files->fullPathForFilename("Common/a.png"), "/data/app/assets/Images/Common/a.png");
    files->setResourceDirectory("Sounds/");
    EXPECT_EQ(files->getResourceDirectory(), "/data/app/assets/Sounds/");
    files->setResourceDirectory("/elsewhere");
    EXPECT_EQ(files->fullPathForFilename("a.png"), "/elsewhere/a.png");
    // With the root cleared, a relative directory is relative to the working folder again.
    files->setResourceRoot("");
    files->setResourceDirectory("Images");
    EXPECT_EQ(files->fullPathForFilename("a.png"), "Images/a.png");
}

// Relative names are resource names: none of them may climb out of the resource folder.
TEST_F(FileUtilsTest, RelativeNamesStayInsideTheResourceFolder) {
    // Only a path part that is exactly ".." counts as climbing, so "a..b/..c/d.." passes.
    // "Common/.." is refused too, although it would end in the resource folder itself. The
    // explicit length of 3 keeps the NUL in the last name; without it the string would be plain
    // "a", which is valid.
    const struct {
        std::string name;
        bool inside;
    } cases[] = {{"Common/a.png", true},
                 {"a..b/..c/d..", true},
                 {"./a.png", true},
                 {"..", false},
                 {"../a.png", false},
                 {"Common/../../a", false},
                 {"Common/..", false},
                 {"/etc/passwd", false},
                 {"", false},
                 {std::string("a\0b", 3), false}};
    files->setResourceDirectory("Images");
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::isResourceName(c.name), c.inside) << c.name;
    }
    LogCapture logs;
    EXPECT_EQ(files->fullPathForFilename("Common/../../secret"), "");
    EXPECT_EQ(logs.count("leads outside the resource folder"), 1);

    ASSERT_TRUE(resources.write("secret.txt", "kept"));
    files->setResourceDirectory(resources.file("inner"));
    // Starts as true, so the check below proves that the failed read cleared it.
    bool ok = true;
    EXPECT_TRUE(files->getFileData("../secret.txt", ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(files->isFileExist("../secret.txt"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytesAndText) {
    // The length is given because the literal holds a NUL; without it the string would stop after
    // "PNG" and the test would no longer cover binary data.
    const std::string binary("PNG\0\x01\xff tail", 10);
    ASSERT_TRUE(resources.write("data.bin", binary));
    ASSERT_TRUE(resources.write("empty.txt", ""));

    bool ok = false;
    auto bytes = files->getFileData("data.bin", ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    EXPECT_EQ(files->getStringFromFile(resources.file("data.bin")), binary);

    // An empty file and a failed read both give no bytes; only the flag tells them apart.
    EXPECT_TRUE(files->getFileData("empty.txt", ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(files->isFileExist("data.bin"));
    EXPECT_FALSE(files->isFileExist("missing.bin"));
    // A folder exists on disk but does not count as a file.
    EXPECT_FALSE(files->isFileExist(resources.path()));
}

TEST_F(FileUtilsTest, UnreadableFilesGiveNothingAndANoticeOnlyWhenSwitchedOn) {
    LogCapture log;
    bool ok = true;
    EXPECT_TRUE(files->getFileData("missing.bin", ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(files->getStringFromFile(resources.path()).empty());
    EXPECT_EQ(log.count("missing.bin"), 1);
    // The folder's path is expected twice: once in the notice for missing.bin, whose full path
    // begins with it, and once for the attempt to read the folder itself.
    EXPECT_EQ(log.count(resources.path()), 2);

    log.clear();
    files->setPopupNotify(false);
    EXPECT_TRUE(files->getStringFromFile("missing.bin").empty());
    EXPECT_TRUE(log.lines().empty());
}

// Reads go through the checked read: a FIFO would hang it, /dev/zero exhaust the memory. What is
// refused is logged even with the notice switched off, which only quiets missing files.
TEST_F(FileUtilsTest, FifosDevicesAndHugeFilesAreRefusedAndLogged) {
    ASSERT_EQ(mkfifo(resources.file("settings.xml").c_str(), 0600), 0);
    // The link has an ordinary name, so the refusal must come from what it points to. Together
    // with the FIFO it makes up the two "not a regular file" lines counted below.
    ASSERT_EQ(symlink("/dev/zero", resources.file("cache.data").c_str()), 0);
    ASSERT_TRUE(resources.write("huge.bin", ""));
    // Lengthening the file by truncate sets its size without writing the data. It is one byte over
    // the limit: 33554432 + 1 = 33554433, as the log line must say.
    ASSERT_EQ(
        truncate(resources.file("huge.bin").c_str(), petal::RegularFile::kDefaultMaxBytes + 1), 0);
    files->setPopupNotify(false);
    LogCapture log;
    for (const char* name : {"settings.xml", "cache.data", "huge.bin"}) {
        bool ok = true;
        EXPECT_TRUE(files->getFileData(name, ok).empty()) << name;
        EXPECT_FALSE(ok) << name;
    }
    EXPECT_EQ(log.count("not a regular file"), 2);
    EXPECT_EQ(log.count("huge.bin: 33554433 bytes is more than 33554432"), 1);
}

TEST_F(FileUtilsTest, WritableDirectoryIsCreatedOnFirstUse) {
    TempDirectory data;
    files->setWritablePath(data.file("a/b"));
    struct stat info;
    // Setting the path creates nothing, not even the parent "a". The getter below makes both
    // levels and adds the closing slash.
    EXPECT_NE(stat(data.file("a").c_str(), &info), 0);
    EXPECT_EQ(files->getWritablePath(), data.file("a/b/"));
    ASSERT_EQ(stat(data.file("a/b").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(FileUtilsTest, WritableDirectoryDefaultsToTheUserDataFolder) {
    TempDirectory home;
    const char* savedHome = std::getenv("HOME");
    const char* savedData = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, because changing the environment may invalidate the strings
    // getenv returned. Later savedData serves only as a null test.
    std::string oldHome = savedHome ? savedHome : "";
    std::string oldData = savedData ? savedData : "";

    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    // An empty path asks for the default, which is worked out from the environment as it is now
    // and ends in the application name set by the fixture.
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), home.path() + "/.local/share/garden/");

    // XDG_DATA_HOME wins over HOME and is used without the "/.local/share" part.
    setenv("XDG_DATA_HOME", home.file("xdg").c_str(), 1);
    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), home.path() + "/xdg/garden/");

    setenv("HOME", oldHome.c_str(), 1);
    if (savedData)
        setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(FileUtilsTest, WritableDirectoryThatCannotBeMadeIsLoggedAndEmpty) {
    TempDirectory data;
    // A plain file in the middle of the path makes creation fail for every user, root included,
    // which a folder without write permission would not.
    ASSERT_TRUE(data.write("plain", "a file, not a folder"));
    files->setWritablePath(data.file("plain/sub"));
    LogCapture log;
    EXPECT_EQ(files->getWritablePath(), "");
    EXPECT_EQ(log.count(data.file("plain/sub")), 1);
}

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; string literals
    // do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        // Tells an unset variable from one set to the empty string, since old_ is "" for both and
        // the destructor has to treat them differently.
        had_ = old != nullptr;
        old_ = had_ ? old : "";
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    std::string old_;
};

// Without a home the data folder lives in the shared temporary folder: a folder there that another
// user could have made, or can enter, is refused.
TEST_F(FileUtilsTest, WithoutAHomeTheDataFolderIsPrivateOrRefused) {
    TempDirectory temporary;
    ScopedEnv home("HOME", nullptr), data("XDG_DATA_HOME", nullptr);
    ScopedEnv tmpdir("TMPDIR", temporary.path().c_str());
    // The name carries the effective user id, so users sharing a temporary folder get separate
    // data folders: user 1000 gets "garden-1000".
    const std::string folder = temporary.file("garden-" + std::to_string(geteuid()));

    files->setWritablePath("");
    EXPECT_EQ(files->getWritablePath(), folder + "/");
    struct stat info;
    // lstat does not follow links, so the mode checked is that of the entry itself. The mask drops
    // the file type and leaves the permission bits, which must be exactly 0700.
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(rmdir(folder.c_str()), 0);

    const std::string elsewhere = temporary.file("elsewhere");
    // The link's target is a private folder of the same user, so being a link is the only ground
    // left for refusing it.
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    // Giving a folder to another user normally takes root, so that case is skipped for everyone
    // else.
    const bool root = geteuid() == 0;
    const struct {
        bool possible;
        std::function<bool()> plant;
        std::string reason;
    } planted[] = {
        {true, [&] { return mkdir(folder.c_str(), 0700) == 0 && chmod(folder.c_str(), 0777) == 0; },
         "other users can open it"},
        {true, [&] { return symlink(elsewhere.c_str(), folder.c_str()) == 0; },
         "it is a symbolic link"},
        {root,
         [&] {
             return mkdir(folder.c_str(), 0700) == 0 && chown(folder.c_str(), 65534, 65534) == 0;
         },
         "it belongs to another user"},
    };
    for (const auto& p : planted) {
        if (!p.possible)
            continue;
        ASSERT_TRUE(p.plant()) << p.reason;
        files->setWritablePath("");
        LogCapture log;
        EXPECT_EQ(files->getWritablePath(), "") << p.reason;
        EXPECT_EQ(log.count("Refusing the data folder " + folder + "/: " + p.reason), 1);
        // Clears the place for the next case. For the symbolic link this removes the link and
        // leaves its target alone.
        std::filesystem::remove(folder);
    }
}

}  // namespace
