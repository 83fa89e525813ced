// SPDX-License-Identifier: GPL-3.0-or-later
// A result kept in a cache file: read when the file is right, worked out and written otherwise.
#pragma once

#include "store/StoreError.h"

#include <filesystem>
#include <functional>

namespace zorbalo::coach {

// What read finds in file, progress then told it is done; otherwise work's result, written to file
// by write unless work was stopped (it gave nothing). An empty file is neither read nor written.
// A cache that cannot be written only costs the next call the work again, so that failure is not
// the caller's.
template <typename Read, typename Write, typename Work>
auto ReadOrWorkOut(const std::filesystem::path& file, Read read, Write write,
                   const std::function<void(double)>& progress, Work work) -> decltype(work()) {
    if (!file.empty())
        if (auto cached = read(file)) {
            if (progress) progress(1.0);
            return cached;
        }
    auto result = work();
    if (!result || file.empty()) return result;
    try {
        write(file, *result);
    } catch (const store::StoreError&) {
        // Nothing else depends on the cache.
    }
    return result;
}

} // namespace zorbalo::coach
