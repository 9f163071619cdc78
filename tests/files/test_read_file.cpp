// Reading a file with a bound: every kind of path gets its answer at once, nothing waits, and no
// more than the bound plus one byte is ever read, whatever size the system reports.
#include "files/ReadFile.h"
#include "files/SafeWrite.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using files::ReadError;

namespace {

const char* Name(ReadError e) {
    switch (e) {
    case ReadError::None: return "None";
    case ReadError::Missing: return "Missing";
    case ReadError::SymlinkLoop: return "SymlinkLoop";
    case ReadError::Folder: return "Folder";
    case ReadError::NotRegular: return "NotRegular";
    case ReadError::NoPermission: return "NoPermission";
    case ReadError::TooLarge: return "TooLarge";
    case ReadError::CannotRead: return "CannotRead";
    }
    return "?";
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(ReadFile, EachKindOfPathGetsItsAnswer) {
    const test_support::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string d = dir.path();
    Write(d + "/file", "abc");
    Write(d + "/empty", "");
    ASSERT_EQ(::mkfifo((d + "/fifo").c_str(), 0666), 0); // no writer: an open that waited would hang
    ASSERT_EQ(::symlink("loop2", (d + "/loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", (d + "/loop2").c_str()), 0);
    ASSERT_EQ(::symlink("file", (d + "/link").c_str()), 0);
    ASSERT_EQ(::mkdir((d + "/folder").c_str(), 0755), 0);
    const struct {
        std::string path;
        ReadError error;
        std::string bytes;
    } cases[] = {
        {d + "/file", ReadError::None, "abc"},
        {d + "/link", ReadError::None, "abc"},
        {d + "/empty", ReadError::None, ""},
        {d + "/missing", ReadError::Missing, ""},
        {d + "/file/below", ReadError::Missing, ""},
        {"", ReadError::Missing, ""},
        {d + "/loop1", ReadError::SymlinkLoop, ""},
        {d + "/folder", ReadError::Folder, ""},
        {d + "/fifo", ReadError::NotRegular, ""},
        {"/dev/zero", ReadError::NotRegular, ""}, // would read for ever
        {"/dev/null", ReadError::NotRegular, ""},
    };
    for (const auto& c : cases) {
        std::string bytes = "(untouched)";
        const files::ReadFailure got = files::ReadFileBounded(c.path, bytes);
        EXPECT_STREQ(Name(got.error), Name(c.error)) << c.path;
        EXPECT_EQ(bytes, c.error == ReadError::None ? c.bytes : "(untouched)") << c.path;
        EXPECT_EQ(files::Describe(got).empty(), false);
    }
}

// The bound holds whatever the reported size: a file at the bound is read, one byte more is
// refused, and a file in /proc (reported size 0) is read whole.
TEST(ReadFile, TheBoundHoldsWhateverTheReportedSize) {
    const test_support::TempDir dir;
    const std::string path = dir.path() + "/f";
    Write(path, std::string(10000, 'x'));
    std::string bytes;
    EXPECT_EQ(files::ReadFileBounded(path, bytes, 10000).error, ReadError::None);
    EXPECT_EQ(bytes.size(), 10000u);
    EXPECT_EQ(files::ReadFileBounded(path, bytes, 9999).error, ReadError::TooLarge);
    EXPECT_EQ(files::ReadFileBounded(path, bytes, 0).error, ReadError::TooLarge);

    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    EXPECT_EQ(files::ReadFileBounded("/proc/self/status", bytes).error, ReadError::None);
    EXPECT_NE(bytes.find("Name:"), std::string::npos);
    EXPECT_EQ(files::ReadFileBounded("/proc/self/status", bytes, 8).error, ReadError::TooLarge);
}

// A stamp tells a file from the one a save put in its place, and from one written over.
TEST(ReadFile, AStampChangesWithEverySave) {
    const test_support::TempDir dir;
    const std::string path = dir.path() + "/f";
    Write(path, "one");
    std::string bytes;
    files::FileStamp read;
    ASSERT_EQ(files::ReadFileBounded(path, bytes, files::MaxReadSize, &read).error, ReadError::None);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(files::StampFile(path), read);
    ASSERT_EQ(files::WriteFileSafely(path, "one"), files::WriteError::None); // the same bytes, a new file
    const files::FileStamp saved = files::StampFile(path);
    EXPECT_NE(saved, read);
    Write(path, "four"); // written over where it stands
    EXPECT_NE(files::StampFile(path), saved);
    EXPECT_FALSE(files::StampFile(dir.path() + "/missing").exists);
}

} // namespace
