#include "files/SafeWrite.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::string_view kTempPrefix = ".lg-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempRandom = 6;
constexpr int kMaxLinks = 40; // as the kernel follows them

// A descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    ~Fd() { Reset(); }

    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now, reporting whether the close succeeded (it can report a late write error).
    bool Close() {
        const int fd = Release();
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

struct Outcome {
    WriteError error = WriteError::None;
    int errnum = 0;
    std::string_view reason;
};

Outcome Fail(WriteError error, std::string_view reason, int errnum) { return {error, errnum, reason}; }
Outcome CannotCreate(std::string_view reason, int errnum = errno) { return Fail(WriteError::CannotCreate, reason, errnum); }
Outcome CannotWrite(std::string_view reason, int errnum = errno) { return Fail(WriteError::CannotWrite, reason, errnum); }

// The devices written directly: null, zero and full, the memory devices that never wait.
bool IsAllowedDevice(const struct stat& st) {
    if (!S_ISCHR(st.st_mode) || major(st.st_rdev) != 1) return false;
    const unsigned m = minor(st.st_rdev);
    return m == 3 || m == 5 || m == 7;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// fsync that accepts a file system or device that has nothing to flush.
bool Sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// Writes all bytes from offset on, or at the device's own position when offset is -1.
bool WriteAll(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const char* data = bytes.data() + done;
        const std::size_t left = bytes.size() - done;
        const ssize_t n = offset < 0 ? ::write(fd, data, left) : ::pwrite(fd, data, left, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false; // EAGAIN included: nothing here waits
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Whether a file of size bytes stays within the process's file size limit.
bool FitsSizeLimit(std::size_t size) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    return static_cast<std::uintmax_t>(size) <= static_cast<std::uintmax_t>(limit.rlim_cur);
}

// Six letters or digits; from the kernel's random source, else from the clock and the process.
std::string RandomLetters() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char raw[kTempRandom];
    if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
        static std::uint64_t counter = 0;
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t x = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
                          (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ull);
        for (auto& b : raw) {
            x ^= x >> 33;
            x *= 0xFF51AFD7ED558CCDull;
            b = static_cast<unsigned char>(x >> 56);
        }
    }
    std::string s;
    for (unsigned char b : raw) s += kAlphabet[b % (sizeof kAlphabet - 1)];
    return s;
}

// A folder, and a name in it.
struct Place {
    Fd dir;
    std::string name;
};

// Opens the folder of path (readable when it can be, so that it can be listed and flushed).
Fd OpenFolder(int at, const std::string& folder) {
    Fd dir(::openat(at, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.ok() && errno == EACCES) dir.Reset(::openat(at, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return dir;
}

// Splits path at its last '/' into a folder opened relative to `at` and the name after it.
// A name that means a folder ("", "." or "..") is refused.
bool Split(int at, const std::string& path, Place& place, Outcome& failure) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        failure = CannotCreate("names a folder", EISDIR);
        return false;
    }
    Fd dir = OpenFolder(at, folder);
    if (!dir.ok()) {
        failure = CannotCreate("opening the folder");
        return false;
    }
    place.dir = std::move(dir);
    place.name = std::move(name);
    return true;
}

// Follows symbolic links from place to the name that is no link (it may not exist).
// exists tells whether it does, st is then its status.
bool Resolve(Place& place, bool& exists, struct stat& st, Outcome& failure) {
    for (int hop = 0;; ++hop) {
        if (::fstatat(place.dir.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                failure = CannotCreate("looking at the file");
                return false;
            }
            exists = false;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return true;
        }
        if (hop == kMaxLinks) {
            failure = CannotCreate("too many symbolic links", ELOOP);
            return false;
        }
        std::vector<char> buffer(PATH_MAX);
        const ssize_t n = ::readlinkat(place.dir.get(), place.name.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) {
            failure = CannotCreate("reading a symbolic link", n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        Place next;
        if (!Split(place.dir.get(), std::string(buffer.data(), static_cast<std::size_t>(n)), next, failure)) return false;
        place = std::move(next);
    }
}

// Removes the temporary files that saves into this folder left when they were killed: regular
// files of this user with one link, of this program's naming, that no save holds locked. The
// lock is taken before the name is checked again and removed, and a save checks its name once it
// holds its lock, so a save never loses its file to another save's clean-up.
void RemoveStaleTemporaries(int dir) {
    Fd listing(::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.ok()) return;
    DIR* d = ::fdopendir(listing.get());
    if (d == nullptr) return;
    listing.Release();
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d))
        if (IsTemporaryName(e->d_name)) names.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
        Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        struct stat held {};
        if (!fd.ok() || ::fstat(fd.get(), &held) != 0 || !SameFile(st, held)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue; // a save is writing it
        struct stat now {};
        if (::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, held))
            ::unlinkat(dir, name.c_str(), 0);
    }
}

// Makes a new temporary file in dir, locked for as long as it is open.
bool CreateTemporary(int dir, mode_t mode, Fd& fd, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(kTempPrefix) + RandomLetters() + std::string(kTempSuffix);
        fd.Reset(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd.ok()) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Another save's clean-up may have taken it between the open and the lock. Where the
        // file system has no locks, no clean-up can take it either.
        const bool locked = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno != EWOULDBLOCK) return true;
        struct stat mine {}, there {};
        if (locked && ::fstat(fd.get(), &mine) == 0 &&
            ::fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(mine, there))
            return true;
        fd.Reset();
    }
    errno = EEXIST;
    return false;
}

Outcome WriteDevice(const Place& place, const struct stat& earlier, std::string_view bytes) {
    Fd fd(::openat(place.dir.get(), place.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return CannotCreate("opening the device");
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !IsAllowedDevice(st) || st.st_rdev != earlier.st_rdev)
        return CannotCreate("not a regular file", ENODEV);
    if (!WriteAll(fd.get(), bytes, -1)) return CannotWrite("writing");
    if (!fd.Close()) return CannotWrite("closing");
    return {};
}

Outcome Write(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos)
        return CannotCreate("not a file name", EINVAL);
    if (path.size() >= PATH_MAX) return CannotCreate("path too long", ENAMETOOLONG);

    Place place;
    Outcome failure;
    if (!Split(AT_FDCWD, path, place, failure)) return failure;
    bool exists = false;
    struct stat st {};
    if (!Resolve(place, exists, st, failure)) return failure;
    if (exists) {
        if (S_ISDIR(st.st_mode)) return CannotCreate("names a folder", EISDIR);
        if (!S_ISREG(st.st_mode)) {
            if (!IsAllowedDevice(st)) return CannotCreate("not a regular file", ENODEV);
            return WriteDevice(place, st, bytes);
        }
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return CannotCreate("read-only", EACCES);
        if (::faccessat(place.dir.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0) return CannotCreate("no permission");
    }
    if (!FitsSizeLimit(bytes.size())) return CannotWrite("larger than the file size limit", EFBIG);

    const int dir = place.dir.get();
    RemoveStaleTemporaries(dir);
    Fd fd;
    std::string temp;
    // A replaced file's content stays private to its owner until the mode carries over.
    // Where no temporary file can be made, the earlier file is left alone: written in place, a
    // kill during the write would leave it neither old nor new.
    if (!CreateTemporary(dir, exists ? 0600 : 0666, fd, temp))
        return CannotCreate(exists ? NoNewFileReason : "creating the file");
    const auto discard = [&](Outcome outcome) {
        ::unlinkat(dir, temp.c_str(), 0);
        return outcome;
    };
    if (!WriteAll(fd.get(), bytes, 0)) return discard(CannotWrite("writing"));
    if (!Sync(fd.get())) return discard(CannotWrite("flushing"));
    // Owner and mode last: until then the file is this user's own, which its clean-up needs.
    if (exists) {
        (void)::fchown(fd.get(), st.st_uid, st.st_gid); // where the system allows it
        if (::fchmod(fd.get(), st.st_mode & 07777) != 0) return discard(CannotCreate("setting the mode"));
    }
    // The lock is held until the rename is done, so no clean-up takes the file before it.
    if (::renameat(dir, temp.c_str(), dir, place.name.c_str()) != 0) {
        const int e = errno;
        discard({}); // a mount point, a sticky folder: the earlier file stays
        return CannotCreate("replacing the file", e);
    }
    fd.Close(); // its data is flushed already
    (void)::fsync(dir); // the new name lasts through a crash where the folder can be flushed
    return {};
}

} // namespace

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size()) return false;
    if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
    if (name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) return false;
    for (char c : name.substr(kTempPrefix.size(), kTempRandom))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

WriteError WriteFileSafely(const std::string& path, std::string_view bytes, WriteFailure* why) {
    const Outcome outcome = Write(path, bytes);
    if (why != nullptr && outcome.error != WriteError::None) *why = {outcome.errnum, outcome.reason};
    return outcome.error;
}

} // namespace files
