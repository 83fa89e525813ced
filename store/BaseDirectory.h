// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user base folders for data and caches, as the XDG base directory rules give them.
#pragma once

#include <filesystem>
#include <optional>

namespace zorbalo::store {

// The folder named by variable (for example XDG_DATA_HOME) when it holds an absolute path, or
// underHome in the home folder ($HOME, else the password database's); a relative or empty
// value is ignored, as the rules say. Nothing when no absolute home can be found.
std::optional<std::filesystem::path> BaseDirectory(const char* variable,
                                                   const std::filesystem::path& underHome);

} // namespace zorbalo::store
