// SPDX-License-Identifier: GPL-3.0-or-later
// Memory figures of a process, read from its /proc status file.
#pragma once

#include <fstream>
#include <string>
#include <sys/types.h>

namespace zorbalo::bench {

// A "Vm..." line of /proc/PID/status in KiB, for example "VmRSS" (resident now) or "VmHWM"
// (resident at its peak); 0 when the file or the line is missing.
inline long StatusKiB(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    const std::string key = field + ":";
    std::string word;
    long value = 0;
    while (status >> word) {
        if (word == key) {
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

inline long ResidentKiB() {
    return StatusKiB("self", "VmRSS");
}

inline long PeakResidentKiB(pid_t pid) {
    return StatusKiB(std::to_string(pid), "VmHWM");
}

} // namespace zorbalo::bench
