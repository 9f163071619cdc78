// Reading a whole file with a bound: every file the program opens (puzzle files, work files) is
// read through ReadFileBounded, so that no file, device or folder can make it wait, read for
// ever or take more memory than the bound.
#pragma once

#include <cstddef>
#include <string>

namespace files {

// Larger than any real puzzle file or work file (the largest work file, every pane full, is a few
// MiB), small enough to read and check in well under a second.
inline constexpr std::size_t MaxReadSize = 16u << 20;

enum class ReadError {
    None,
    Missing,     // no such file (or a folder on its path is missing)
    SymlinkLoop, // symbolic links that lead round in a circle (or too many of them)
    Folder,      // a folder, not a file
    NotRegular,  // a device, a FIFO or a socket: not a file to read
    NoPermission,
    TooLarge,    // more than the bound, whatever size the system reports
    CannotRead,  // any other failure; errnum says which
};

struct ReadFailure {
    ReadError error = ReadError::None;
    int errnum = 0; // errno of the failing step, or 0
};

// What tells one version of a file from the next: a save by WriteFileSafely makes a new file (a
// new inode), any other write changes the size or the modification time.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now (links followed); exists is false when there is none.
FileStamp StampFile(const std::string& path);

// Reads the whole regular file at path into bytes; at most limit + 1 bytes are ever read. The
// open never waits (O_NONBLOCK) and what is not a regular file is refused before a byte is read.
// stamp, when given, receives the stamp of the file that was read.
ReadFailure ReadFileBounded(const std::string& path, std::string& bytes, std::size_t limit = MaxReadSize,
                            FileStamp* stamp = nullptr);

// The failure in a few English words, e.g. "is a folder" (for the command line).
std::string Describe(const ReadFailure& failure);

} // namespace files
