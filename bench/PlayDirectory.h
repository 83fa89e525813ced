// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh play directory with the delivered files for one benchmark run.
#pragma once

#include <filesystem>

namespace zorbalo::bench {

// A play directory with the delivered files, removed afterwards.
class PlayDirectory {
public:
    explicit PlayDirectory(const std::filesystem::path& assets);
    ~PlayDirectory();
    PlayDirectory(const PlayDirectory&) = delete;
    PlayDirectory& operator=(const PlayDirectory&) = delete;
    const std::filesystem::path& Path() const { return Path_; }

private:
    std::filesystem::path Path_;
};

} // namespace zorbalo::bench
