// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU time a process has had, read from /proc.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace zorbalo::bench {

// User and system time of the whole process from /proc/PID/stat, in nanoseconds: clock ticks,
// far coarser than schedstat, but there on every kernel.
inline long long TicksNanoseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold spaces; the fields are counted after it.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) // state .. cmajflt
        fields >> skipped;
    long long user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1'000'000'000LL / ::sysconf(_SC_CLK_TCK);
}

// The nanoseconds all threads of a process have spent on a CPU: the first field of each thread's
// schedstat, exact to the nanosecond, and the Qt threads (the X event reader) count too. A thread
// that ends between two reads takes its time with it, which the game's long-lived threads do not.
inline long long CpuNanoseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    long long total = 0;
    bool found = false;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu) {
            total += onCpu;
            found = true;
        }
    }
    return found ? total : TicksNanoseconds(pid);
}

} // namespace zorbalo::bench
