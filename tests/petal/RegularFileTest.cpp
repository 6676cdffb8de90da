/*
 * Reads files into a byte vector and checks the three outcomes: read whole, refused with a reason,
 * or missing. The fixture owns a temporary folder, and its helper fills the vector with junk
 * before each read, so an empty vector afterwards means the reader cleared it. Links are followed,
 * and the verdict concerns what they lead to.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "petal/RegularFile.h"

namespace {

using petal::RegularFile;
using Result = RegularFile::Result;

class RegularFileTest : public ::testing::Test {
protected:
    Result read(const std::string& name, std::size_t maxBytes = RegularFile::kDefaultMaxBytes) {
        bytes.assign(3, 0xAA);  // anything left from before must go
        return RegularFile::read(dir.file(name), bytes, why, maxBytes);
    }

    TempDirectory dir;
    std::vector<std::uint8_t> bytes;
    std::string why;
};

TEST_F(RegularFileTest, RegularFilesAreReadWholeThroughLinksToo) {
    // The explicit length keeps the bytes after the embedded zero; built from the bare literal,
    // the string would stop after "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(dir.write("data", binary));
    ASSERT_TRUE(dir.write("empty", ""));
    ASSERT_EQ(symlink(dir.file("data").c_str(), dir.file("link").c_str()), 0);
    for (const char* name : {"data", "link"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(read(name), Result::Read) << why;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    }
    // An empty file counts as read, so callers cannot take empty bytes alone as a sign of failure.
    EXPECT_EQ(read("empty"), Result::Read);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(read("data", binary.size()), Result::Read) << "the cap itself is allowed";
}

// A FIFO nobody writes would hold an open or a read up for ever, /dev/zero never ends: each is
// refused at once, as is anything that is not a regular file or is over the cap.
TEST_F(RegularFileTest, AnythingButARegularFileWithinTheCapIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.file("zero").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("fifo").c_str(), dir.file("to-fifo").c_str()), 0);
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
    // One byte over the cap of 100 used below; together with the exact-size read above this pins
    // the limit as inclusive.
    ASSERT_TRUE(dir.write("big", std::string(101, 'x')));
    const struct {
        const char* name;
        const char* why;
    } refused[] = {
        {"fifo", "not a regular file"},        {"zero", "not a regular file"},
        {"to-fifo", "not a regular file"},     {"folder", "not a regular file"},
        {"big", "101 bytes is more than 100"},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(read(each.name, 100), Result::Refused);
        // Comparing the whole text also shows that each refusal replaces the reason left by the
        // one before.
        EXPECT_EQ(why, each.why);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(RegularFileTest, NothingThereIsMissingNotRefused) {
    ASSERT_TRUE(dir.write("file", "x"));
    ASSERT_EQ(symlink(dir.file("absent").c_str(), dir.file("dangling").c_str()), 0);
    // Four ways for a path to lead nowhere: no such name, a link whose target is absent, a path
    // that goes through a regular file, and parent folders that do not exist.
    for (const char* name : {"absent", "dangling", "file/inside", "no/such/folder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(name), Result::Missing);
        EXPECT_TRUE(bytes.empty());
    }
    // The helper would put the folder in front of the name, so the empty path goes to the reader
    // directly and the leftover byte is set by hand.
    bytes.assign(1, 0);
    EXPECT_EQ(RegularFile::read("", bytes, why), Result::Missing);
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
