/*
 * Writes files through AtomicFile in a temporary directory and checks the contents, modes, error
 * codes and names found there afterwards. A write either replaces the target completely or leaves
 * it as it was, and in both cases no temporary may remain, which is why the tests list the folder
 * as well as read the file. The last test covers the clean-up of temporaries left by an
 * interrupted write and its use of the folder's lock.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "petal/AtomicFile.h"

namespace {

using petal::AtomicFile;

// Hidden names are included, so a forgotten temporary shows up. The order is unspecified: callers
// compare sizes, sort first or expect a single entry.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    TempDirectory dir;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeWithItsModeAndLeavesNothingElse) {
    // The explicit length keeps all four bytes; without it the string would end at the embedded
    // zero.
    const std::string binary("a\0b\xff", 4);
    // Longer than what follows, so overwriting in place without truncation would leave a tail
    // behind.
    ASSERT_TRUE(AtomicFile::write(dir.file("data"), "first version, longer than the next"));
    ASSERT_TRUE(AtomicFile::write(dir.file("data"), binary));
    ASSERT_TRUE(AtomicFile::write(dir.file("empty"), ""));
    ASSERT_TRUE(AtomicFile::write(dir.file("shared"), "x", 0644));
    EXPECT_EQ(dir.read("data"), binary);
    EXPECT_EQ(dir.read("empty"), "");

    struct stat info;
    ASSERT_EQ(lstat(dir.file("data").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 is what a write gives when
    // no mode is passed.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(lstat(dir.file("shared").c_str(), &info), 0);
    // The process mask can only be read by setting it, so it is changed and put back at once. With
    // a mask of 022 the file keeps 0644; with 077 it would be 0600.
    const mode_t mask = umask(022);
    umask(mask);
    EXPECT_EQ(info.st_mode & 07777, 0644u & ~mask);
    // Data, empty and shared; a leftover temporary would be a fourth name.
    EXPECT_EQ(namesIn(dir.path()).size(), 3u);
}

TEST_F(AtomicFileTest, SymlinkAtTheTargetIsReplacedNotFollowed) {
    ASSERT_TRUE(dir.write("victim", "precious"));
    ASSERT_EQ(symlink(dir.file("victim").c_str(), dir.file("data").c_str()), 0);
    ASSERT_TRUE(AtomicFile::write(dir.file("data"), "new"));
    EXPECT_EQ(dir.read("victim"), "precious");
    struct stat info;
    // lstat looks at the entry itself. stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(dir.file("data").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(dir.read("data"), "new");
}

TEST_F(AtomicFileTest, FailuresKeepTheTargetAndRemoveTheTemporary) {
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
    ASSERT_TRUE(dir.write("folder/inside", "kept"));
    // In order: the parent does not exist, the target is a folder, the same with a trailing slash,
    // and the parent is a regular file.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {dir.file("missing/data"), ENOENT},
        {dir.file("folder"), EISDIR},
        {dir.file("folder/"), EISDIR},
        {dir.file("folder/inside/data"), ENOTDIR},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that a value left by the previous one cannot pass for this
        // one's error.
        errno = 0;
        EXPECT_FALSE(AtomicFile::write(c.path, "new")) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
    }
    EXPECT_EQ(dir.read("folder/inside"), "kept");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"folder"});
    EXPECT_EQ(namesIn(dir.file("folder")), std::vector<std::string>{"inside"});
}

// What a crash between creating the temporary and renaming it leaves is swept at the next start;
// anything else with a hidden name, and the temporary of a write still going on (its writer
// holds the folder's lock), stays.
TEST_F(AtomicFileTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    // The pattern is a dot, a name, another dot and exactly sixteen lower-case hexadecimal digits.
    const std::vector<std::string> leftovers = {".UserDefault.xml.0123456789abcdef",
                                                ".photo-1.png.ffffffff00000000"};
    // Each misses the pattern or the kind of entry: no digits, no leading dot, upper-case digits,
    // fifteen or seventeen of them, a folder, a link, or no name between the two dots.
    const std::vector<std::string> kept = {".UserDefault.xml.bak",
                                           ".hidden",
                                           "UserDefault.xml.0123456789abcdef",
                                           ".x.0123456789ABCDEF",
                                           ".x.0123456789abcde",
                                           ".x.0123456789abcdef0",
                                           ".folder.0123456789abcdef",
                                           ".link.0123456789abcdef",
                                           "UserDefault.xml",
                                           "..0000000000000000"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(dir.write(name, "half"));
    for (const std::string& name : kept) {
        // These two names match the pattern fully, so only being a folder or a link saves them.
        // The link is made before its target exists, which symlink allows.
        if (name.rfind(".folder", 0) == 0)
            ASSERT_EQ(mkdir(dir.file(name).c_str(), 0700), 0);
        else if (name.rfind(".link", 0) == 0)
            ASSERT_EQ(symlink(dir.file("UserDefault.xml").c_str(), dir.file(name).c_str()), 0);
        else
            ASSERT_TRUE(dir.write(name, "mine"));
    }

    {
        // flock locks belong to the open file description, so this descriptor conflicts with one
        // opened elsewhere in the same process and can stand for another writer. Closing it frees
        // the lock.
        const int writer = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_EQ(flock(writer, LOCK_EX), 0);
        EXPECT_EQ(AtomicFile::removeLeftovers(dir.path()), 0) << "a writer holds the folder";
        close(writer);
    }
    EXPECT_EQ(namesIn(dir.path()).size(), leftovers.size() + kept.size());

    // The result is the number of files removed, here two.
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.path()), static_cast<int>(leftovers.size()));
    std::vector<std::string> names = namesIn(dir.path());
    std::vector<std::string> expected = kept;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(AtomicFile::removeLeftovers(dir.file("missing")), 0);
}

}  // namespace
