// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh play directory with the delivered files for one benchmark run.
#include "PlayDirectory.h"

#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace zorbalo::bench {

PlayDirectory::PlayDirectory(const std::filesystem::path& assets) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zorbalo-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a play directory");
    Path_ = pattern;
    for (const auto& entry : std::filesystem::directory_iterator(assets))
        std::filesystem::copy_file(entry.path(), Path_ / entry.path().filename());
}

PlayDirectory::~PlayDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
}

} // namespace zorbalo::bench
