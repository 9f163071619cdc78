/*
 * Reads a regular file into memory up to a bound and turns system errors into ReadFailure values.
 * ReadFileBounded opens the path, checks the type on the open descriptor, then reads until the end
 * or the bound. Its stamp and that of StampFile are built by the same function, so the two can be
 * compared to notice a changed file.
 */
#include "files/ReadFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

ReadFailure Failed(ReadError error, int errnum) { return {error, errnum}; }

ReadFailure OpenFailure(int errnum) {
    switch (errnum) {
    case ENOENT:
    case ENOTDIR: return Failed(ReadError::Missing, errnum);
    case ELOOP: return Failed(ReadError::SymlinkLoop, errnum);
    case EISDIR: return Failed(ReadError::Folder, errnum);
    case EACCES:
    case EPERM: return Failed(ReadError::NoPermission, errnum);
    case ENXIO: return Failed(ReadError::NotRegular, errnum); // a socket
    default: return Failed(ReadError::CannotRead, errnum);
    }
}

FileStamp StampOf(const struct stat& st) {
    // The time is joined into nanoseconds: 2 s and 5 ns give 2000000005.
    return {true, static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

FileStamp StampFile(const std::string& path) {
    struct stat st {};
    // Any failure of stat, such as a folder that may not be searched, gives the same stamp as a
    // missing file.
    if (::stat(path.c_str(), &st) != 0) return {};
    return StampOf(st);
}

ReadFailure ReadFileBounded(const std::string& path, std::string& bytes, std::size_t limit, FileStamp* stamp) {
    // c_str() ends at the first NUL, so such a path would open a different, shorter name.
    if (path.empty() || path.find('\0') != std::string::npos) return Failed(ReadError::Missing, ENOENT);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return OpenFailure(errno);
    // Closes the descriptor on every return below; errno is copied into the result before this
    // runs.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Failed(ReadError::CannotRead, errno);
    if (S_ISDIR(st.st_mode)) return Failed(ReadError::Folder, EISDIR);
    if (!S_ISREG(st.st_mode)) return Failed(ReadError::NotRegular, ENODEV);
    // The reported size is only a hint (files in /proc report 0): read until the end or one byte
    // past the bound.
    std::string out;
    // The extra byte lets a file of the reported size reach its end without growing the buffer:
    // 100 bytes get room for 101, and the next read returns 0.
    out.resize(std::min<std::size_t>(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0, limit) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            if (out.size() > limit) return Failed(ReadError::TooLarge, EFBIG);
            // A reported size of 0 grows from 1 to 4096, then 8192, and so on, never beyond limit
            // + 1.
            out.resize(std::min(limit + 1, std::max<std::size_t>(out.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(errno == EISDIR ? ReadError::Folder : ReadError::CannotRead, errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) return Failed(ReadError::TooLarge, EFBIG);
    out.resize(done);
    // The caller's bytes change only on success.
    bytes = std::move(out);
    // The status was taken before the reading, so a later change gives a different stamp.
    if (stamp) *stamp = StampOf(st);
    return {};
}

std::string Describe(const ReadFailure& failure) {
    switch (failure.error) {
    case ReadError::None: return "read";
    case ReadError::Missing: return "no such file";
    case ReadError::SymlinkLoop: return "symbolic links that loop (or too many of them)";
    case ReadError::Folder: return "is a folder, not a file";
    case ReadError::NotRegular: return "not a regular file (a device, a FIFO or a socket)";
    case ReadError::NoPermission: return "no permission to read it";
    case ReadError::TooLarge:
        return "larger than " + std::to_string(MaxReadSize >> 20) + " MiB, more than any puzzle or work file";
    case ReadError::CannotRead: return std::string("cannot be read (") + std::strerror(failure.errnum) + ")";
    }
    return "cannot be read";
}

} // namespace files
