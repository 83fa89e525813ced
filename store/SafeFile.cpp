// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX file access behind the highscore and saved-game files.
#include "SafeFile.h"

#include "StoreError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbalo::store {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& file,
                       std::string_view reason) {
    throw StoreError(std::string(what) + " \"" + file.string() + "\". " + std::string(reason));
}

[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& file, int error) {
    Fail(what, file, std::strerror(error));
}

// A FIFO or a device would make the game wait or read something that is no file of its own.
void RefuseUnlessRegular(std::string_view what, const std::filesystem::path& file, mode_t mode) {
    if (S_ISDIR(mode)) Fail(what, file, EISDIR);
    if (!S_ISREG(mode)) Fail(what, file, "Not a regular file");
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

// Removes the temporary unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : Path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!Kept_) ::unlink(Path_.c_str());
    }
    const std::string& Path() const { return Path_; }
    void Keep() { Kept_ = true; }

private:
    std::string Path_;
    bool Kept_ = false;
};

// The rename already replaced the file; losing the directory entry on power loss is the
// only thing this guards against, so a failure here is not worth reporting.
void SyncDirectory(const std::filesystem::path& dir) {
    const std::string name = dir.empty() ? std::string(".") : dir.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::atomic<unsigned> TemporaryCounter{0};

// The folder refuses new entries (a read-only file system would have refused the file before).
bool FolderRefused(int error) {
    return error == EACCES || error == EPERM;
}

// The fallback for a writable file in a folder that cannot be written: without a new entry the
// file cannot be replaced whole, so it is overwritten where it is. This write alone is not
// crash-safe: dying half way leaves the file damaged. Overwriting before truncating needs no
// new blocks up to the old size, so a full disk does less harm than truncating first.
void WriteInPlace(const std::filesystem::path& file, std::string_view bytes,
                  const BlockWriter& write) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (out.Get() < 0) Fail("Cannot create file", file, errno);
    struct stat info {};
    if (::fstat(out.Get(), &info) != 0) Fail("Cannot create file", file, errno);
    RefuseUnlessRegular("Cannot create file", file, info.st_mode);
    if (!write(out.Get(), bytes)) Fail("Cannot write file", file, errno);
    if (::ftruncate(out.Get(), static_cast<off_t>(bytes.size())) != 0) {
        Fail("Cannot write file", file, errno);
    }
    if (::fsync(out.Get()) != 0) Fail("Cannot write file", file, errno);
    if (!out.Close()) Fail("Cannot write file", file, errno);
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file ignores it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) Fail("Cannot open file", file, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail("Cannot open file", file, errno);
    RefuseUnlessRegular("Cannot open file", file, info.st_mode);

    std::string bytes;
    char block[4096];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof block, limit - bytes.size());
        const ssize_t got = ::read(fd.Get(), block, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read file", file, errno);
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
                      const BlockWriter& write) {
    // A linked file is replaced where it really lives, so the link keeps working.
    std::error_code error;
    std::filesystem::path file = name;
    if (std::filesystem::is_symlink(name, error)) {
        auto target = std::filesystem::weakly_canonical(name, error);
        if (!error) file = std::move(target);
    }
    // rename() would replace a read-only file, so the protection is checked here. The owner
    // bit is tested as well because root passes access() whatever the mode says.
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists) {
        RefuseUnlessRegular("Cannot create file", file, old.st_mode);
        if ((old.st_mode & S_IWUSR) == 0) Fail("Cannot create file", file, EACCES);
        if (::access(file.c_str(), W_OK) != 0) Fail("Cannot create file", file, errno);
    }

    const std::filesystem::path dir = file.parent_path();
    const std::string stem = file.filename().string() + "." + std::to_string(::getpid()) + ".";
    int fd = -1;
    std::string temporaryPath;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporaryPath = (dir / (stem + std::to_string(TemporaryCounter++) + ".tmp")).string();
        fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || (errno == EEXIST && attempt < 100)) continue;
        if (exists && FolderRefused(errno)) return WriteInPlace(file, bytes, write);
        Fail("Cannot create file", file, errno);
    }
    Descriptor out(fd);
    TemporaryFile temporary(temporaryPath);

    // The new file keeps the permissions the old one had.
    if (exists && ::fchmod(out.Get(), old.st_mode & 07777) != 0) {
        Fail("Cannot create file", file, errno);
    }
    if (!write(out.Get(), bytes)) Fail("Cannot write file", file, errno);
    if (::fsync(out.Get()) != 0) Fail("Cannot write file", file, errno);
    if (!out.Close()) Fail("Cannot write file", file, errno);
    if (::rename(temporary.Path().c_str(), file.c_str()) != 0) {
        Fail("Cannot create file", file, errno);
    }
    temporary.Keep();
    SyncDirectory(dir);
}

} // namespace zorbalo::store
