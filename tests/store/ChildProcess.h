// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a store test in a child process that may give up rights or mount a file system.
#pragma once

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorbalo::store::testing {

// Returns what action returns in a child process; the test's own process keeps its user and its
// mounts. An exception in the child comes back as its message.
inline std::string InChildProcess(const std::function<std::string()>& action) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string result;
        try {
            result = action();
        } catch (const std::exception& error) {
            result = std::string("exception: ") + error.what();
        }
        const char* at = result.data();
        for (std::size_t left = result.size(); left > 0;) {
            const ssize_t done = ::write(pipeFds[1], at, left);
            if (done <= 0) ::_exit(2);
            at += done;
            left -= static_cast<std::size_t>(done);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char block[512];
    for (ssize_t got; (got = ::read(pipeFds[0], block, sizeof block)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        result.append(block, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return result;
}

// In a child process only: takes away the right to write into dir. Root, who may write
// anywhere, becomes the user nobody and is given the files first; anyone else clears the
// folder's write bits. False when that fails.
inline bool GiveUpWritingInto(const std::filesystem::path& dir,
                              const std::vector<std::filesystem::path>& files) {
    constexpr uid_t Nobody = 65534;
    if (::geteuid() != 0) {
        std::error_code error;
        std::filesystem::permissions(dir,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, error);
        return !error;
    }
    for (const auto& file : files) {
        if (::chown(file.c_str(), Nobody, Nobody) != 0) return false;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

// In a child process only: a user and mount namespace of its own, where it may mount file
// systems without touching anyone else. False where namespaces are not allowed.
inline bool EnterOwnMountNamespace() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    const auto put = [](const char* file, const std::string& text) {
        std::ofstream out(file);
        out << text;
        return static_cast<bool>(out.flush());
    };
    return put("/proc/self/setgroups", "deny") &&
           put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// In a child process only: dir becomes a read-only file system holding the given files. False
// where namespaces are not allowed.
inline bool MountReadOnly(const std::filesystem::path& dir,
                          const std::vector<std::pair<std::string, std::string>>& files) {
    if (!EnterOwnMountNamespace()) return false;
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "mode=0755") != 0) return false;
    for (const auto& [name, bytes] : files) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    return ::mount("none", dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace zorbalo::store::testing
