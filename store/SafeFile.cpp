// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX file access behind the highscore and saved-game files.
#include "SafeFile.h"

#include "StoreError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbalo::store {
namespace {

constexpr TextKey CannotCreate = ZORBALO_TEXT("engine", "Cannot create file");
constexpr TextKey CannotWrite = ZORBALO_TEXT("engine", "Cannot write file");
constexpr TextKey CannotOpen = ZORBALO_TEXT("engine", "Cannot open file");
constexpr TextKey CannotRead = ZORBALO_TEXT("engine", "Cannot read file");

[[noreturn]] void Fail(TextKey what, const std::filesystem::path& file, Text reason) {
    //: A file that failed: what failed, the file's name, and why ("Cannot open file "x". No
    //: such file or directory").
    throw StoreError({ZORBALO_TEXT("engine", "%1 \"%2\". %3"),
                      {what, Text::Verbatim(file.string()), std::move(reason)}});
}

[[noreturn]] void Fail(TextKey what, const std::filesystem::path& file, int error) {
    // The system's own words.
    Fail(what, file, Text::Verbatim(std::strerror(error)));
}

// A FIFO or a device would make the game wait or read something that is no file of its own.
void RefuseUnlessRegular(TextKey what, const std::filesystem::path& file, mode_t mode) {
    if (S_ISDIR(mode)) Fail(what, file, EISDIR);
    if (!S_ISREG(mode)) Fail(what, file, ZORBALO_TEXT("engine", "Not a regular file"));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : Fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Fd_ >= 0) ::close(Fd_);
    }
    int Get() const { return Fd_; }
    // Closes now so that a failing close can be reported.
    bool Close() {
        const int fd = Fd_;
        Fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int Fd_;
};

// Removes the temporary's name, once it has one, unless it has been renamed into place.
class TemporaryName {
public:
    TemporaryName() = default;
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;
    ~TemporaryName() {
        if (!Path_.empty() && !Kept_) ::unlink(Path_.c_str());
    }
    const std::string& Path() const { return Path_; }
    void Name(std::string path) { Path_ = std::move(path); }
    void Keep() { Kept_ = true; }

private:
    std::string Path_;
    bool Kept_ = false;
};

std::string FolderName(const std::filesystem::path& dir) {
    return dir.empty() ? std::string(".") : dir.string();
}

// The rename already replaced the file; losing the directory entry on power loss is the
// only thing this guards against, so a failure here is not worth reporting.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(FolderName(dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::atomic<unsigned> TemporaryCounter{0};

// Temporaries are named FILE.PID.N.tmp: the writer's process id and a counter.
std::string TemporaryPath(const std::filesystem::path& file) {
    return file.string() + "." + std::to_string(::getpid()) + "." +
           std::to_string(TemporaryCounter++) + ".tmp";
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id when entry is named exactly as TemporaryPath names one for fileName.
std::optional<pid_t> TemporaryWriter(std::string_view entry, std::string_view fileName) {
    constexpr std::string_view Suffix = ".tmp";
    if (entry.size() <= fileName.size() + 1 + Suffix.size() || !entry.starts_with(fileName) ||
        entry[fileName.size()] != '.' || !entry.ends_with(Suffix)) {
        return std::nullopt;
    }
    entry = entry.substr(fileName.size() + 1, entry.size() - fileName.size() - 1 - Suffix.size());
    const std::size_t dot = entry.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view pid = entry.substr(0, dot);
    if (!AllDigits(pid) || !AllDigits(entry.substr(dot + 1))) return std::nullopt;
    pid_t value = 0;
    const auto [stop, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
    if (error != std::errc{} || value <= 0) return std::nullopt;
    return value;
}

// A writer killed between naming its temporary and the rename leaves the temporary behind.
// Those whose writer is gone are removed; nothing else is touched.
void RemoveTemporariesOfGoneWriters(const std::filesystem::path& file) {
    DIR* dir = ::opendir(FolderName(file.parent_path()).c_str());
    if (dir == nullptr) return;
    const std::string fileName = file.filename().string();
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<pid_t> writer = TemporaryWriter(entry->d_name, fileName);
        if (writer && ::kill(*writer, 0) != 0 && errno == ESRCH) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// What open() with O_TMPFILE says where a file system or an old kernel has no unnamed files.
bool NoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The folder refuses new entries (a read-only file system would have refused the file before).
bool FolderRefused(int error) {
    return error == EACCES || error == EPERM;
}

// Opens a new temporary beside file. An unnamed one cannot be left behind by a writer that dies
// before it is complete; where there are none, temporary becomes Named. -1 with errno on failure.
int OpenTemporary(const std::filesystem::path& file, Temporary& temporary, TemporaryName& name) {
    if (temporary == Temporary::Unnamed) {
        const int fd =
            ::open(FolderName(file.parent_path()).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 || !NoUnnamedFiles(errno)) return fd;
        temporary = Temporary::Named;
    }
    for (int attempt = 0;; ++attempt) {
        name.Name(TemporaryPath(file));
        const int fd = ::open(name.Path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
    }
}

// There is no rename of an unnamed file, so the complete one gets a temporary name first.
// Linking through /proc needs no privilege. False with errno on failure.
bool LinkUnnamed(int fd, const std::filesystem::path& file, TemporaryName& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0;; ++attempt) {
        const std::string path = TemporaryPath(file);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name.Name(path);
            return true;
        }
        if (errno != EEXIST || attempt == 100) return false;
    }
}

// The fallback for a writable file in a folder that cannot be written: without a new entry the
// file cannot be replaced whole, so it is overwritten where it is. This write alone is not
// crash-safe: dying half way leaves the file damaged. Overwriting before truncating needs no
// new blocks up to the old size, so a full disk does less harm than truncating first.
void WriteInPlace(const std::filesystem::path& file, std::string_view bytes,
                  const BlockWriter& write) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (out.Get() < 0) Fail(CannotCreate, file, errno);
    struct stat info {};
    if (::fstat(out.Get(), &info) != 0) Fail(CannotCreate, file, errno);
    RefuseUnlessRegular(CannotCreate, file, info.st_mode);
    if (!write(out.Get(), bytes)) Fail(CannotWrite, file, errno);
    if (::ftruncate(out.Get(), static_cast<off_t>(bytes.size())) != 0) {
        Fail(CannotWrite, file, errno);
    }
    if (::fsync(out.Get()) != 0) Fail(CannotWrite, file, errno);
    if (!out.Close()) Fail(CannotWrite, file, errno);
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file ignores it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) Fail(CannotOpen, file, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail(CannotOpen, file, errno);
    RefuseUnlessRegular(CannotOpen, file, info.st_mode);

    std::string bytes;
    char block[4096];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof block, limit - bytes.size());
        const ssize_t got = ::read(fd.Get(), block, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(CannotRead, file, errno);
        }
        if (got == 0) break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    return bytes;
}

bool WriteAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

void ReplaceFileBytes(const std::filesystem::path& name, std::string_view bytes,
                      const BlockWriter& write, Temporary temporary, Links links) {
    // A linked file is replaced where it really lives, so the link keeps working.
    std::error_code error;
    std::filesystem::path file = name;
    if (links == Links::Follow && std::filesystem::is_symlink(name, error)) {
        auto target = std::filesystem::weakly_canonical(name, error);
        if (!error) file = std::move(target);
    }
    // rename() would replace a read-only file, so the protection is checked here. The owner
    // bit is tested as well because root passes access() whatever the mode says.
    // A link to be replaced is no file to keep: the new one takes its place.
    struct stat old {};
    const bool exists =
        (links == Links::Follow ? ::stat(file.c_str(), &old) : ::lstat(file.c_str(), &old)) == 0 &&
        !S_ISLNK(old.st_mode);
    if (exists) {
        RefuseUnlessRegular(CannotCreate, file, old.st_mode);
        if ((old.st_mode & S_IWUSR) == 0) Fail(CannotCreate, file, EACCES);
        if (::access(file.c_str(), W_OK) != 0) Fail(CannotCreate, file, errno);
    }
    RemoveTemporariesOfGoneWriters(file);

    const std::filesystem::path dir = file.parent_path();
    TemporaryName temporaryName;
    const int fd = OpenTemporary(file, temporary, temporaryName);
    if (fd < 0) {
        const int reason = errno;
        temporaryName.Name({}); // not ours to remove
        if (exists && FolderRefused(reason)) return WriteInPlace(file, bytes, write);
        Fail(CannotCreate, file, reason);
    }
    Descriptor out(fd);

    // The new file keeps the permissions the old one had.
    if (exists && ::fchmod(out.Get(), old.st_mode & 07777) != 0) {
        Fail(CannotCreate, file, errno);
    }
    if (!write(out.Get(), bytes)) Fail(CannotWrite, file, errno);
    if (::fsync(out.Get()) != 0) Fail(CannotWrite, file, errno);
    if (temporary == Temporary::Unnamed && !LinkUnnamed(out.Get(), file, temporaryName)) {
        const int reason = errno;
        if (reason == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
            return ReplaceFileBytes(file, bytes, write, Temporary::Named, links); // no /proc
        }
        Fail(CannotCreate, file, reason);
    }
    if (!out.Close()) Fail(CannotWrite, file, errno);
    if (::rename(temporaryName.Path().c_str(), file.c_str()) != 0) {
        Fail(CannotCreate, file, errno);
    }
    temporaryName.Keep();
    SyncDirectory(dir);
}

} // namespace zorbalo::store
