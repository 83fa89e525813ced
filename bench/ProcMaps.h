// SPDX-License-Identifier: GPL-3.0-or-later
// The shared objects a process has mapped, read from /proc/PID/maps.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/types.h>

namespace zorbalo::bench {

inline bool IsSharedObject(const std::string& name) {
    return name.ends_with(".so") || name.find(".so.") != std::string::npos;
}

// The file names (without their folders) of the shared objects mapped, each once, sorted, so
// that two programs' lists can be compared wherever their libraries are installed.
inline std::set<std::string> SharedObjects(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> names;
    std::string line;
    while (std::getline(maps, line)) {
        // address perms offset device inode, then the path, if the mapping has a file
        std::istringstream fields(line);
        std::string skipped, path;
        for (int field = 0; field < 5; ++field)
            fields >> skipped;
        fields >> std::ws;
        std::getline(fields, path);
        if (!path.starts_with('/')) continue;
        const std::string name = std::filesystem::path(path).filename().string();
        if (IsSharedObject(name)) names.insert(name);
    }
    return names;
}

} // namespace zorbalo::bench
