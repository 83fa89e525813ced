// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe whole-file writes for the game's two files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace zorbalo::store {

// Up to limit bytes from the start of file; throws StoreError "Cannot open file ..." naming it,
// also when it is not a regular file (a FIFO, a device, a directory).
std::string ReadFileBytes(const std::filesystem::path& file,
                          std::size_t limit = std::numeric_limits<std::size_t>::max());

// Puts bytes into an open descriptor; false with errno set on failure. Tests pass one that
// stops half way to show that a failed write leaves the old file alone.
using BlockWriter = std::function<bool(int fd, std::string_view bytes)>;
bool WriteAllBytes(int fd, std::string_view bytes);

// Where the new content is made: an unnamed file that gets its name only when complete, or a
// file named FILE.PID.N.tmp from the start. Unnamed falls back to named where the file system
// has no unnamed files; tests ask for named to cover that way.
enum class Temporary { Unnamed, Named };

// A link at the file's path: its target is replaced, so the link keeps working (the player's
// files), or the link itself is, so nothing outside is ever written (a cache).
enum class Links { Follow, Replace };

// Writes bytes to a temporary beside file, flushes it and renames it over file, so file holds
// either its old or its new content. A write-protected file is refused and left as it is, and
// so is anything that is not a regular file. A writable file in a folder that cannot be written
// is overwritten in place, which is not crash-safe. Named temporaries of this file whose writer
// is gone (killed half way) are removed.
// Throws StoreError "Cannot create file ..." or "Cannot write file ..." naming file.
void ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes,
                      const BlockWriter& write = WriteAllBytes,
                      Temporary temporary = Temporary::Unnamed, Links links = Links::Follow);

} // namespace zorbalo::store
