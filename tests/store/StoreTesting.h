// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the store tests: raw file bytes and the errors of the store.
#pragma once

#include "store/StoreError.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zorbalo::store::testing {

namespace fs = std::filesystem;

using zorbalo::testing::TempDir;

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A path in double quotes, as the file errors show it.
inline std::string Quoted(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// The message of the StoreError that action throws, or "" when it throws none.
template <typename Action> std::string ErrorOf(Action&& action) {
    try {
        action();
    } catch (const StoreError& error) {
        return error.what();
    }
    return {};
}

// Runs action and returns the message of the StoreError it throws; fails the test otherwise.
template <typename Action> std::string StoreErrorOf(Action&& action) {
    std::string error = ErrorOf(std::forward<Action>(action));
    if (error.empty()) ADD_FAILURE() << "no StoreError was thrown";
    return error;
}

inline fs::path MakeFifo(const fs::path& file) {
    EXPECT_EQ(::mkfifo(file.c_str(), 0666), 0) << file;
    return file;
}

// Runs action, which might wait for ever to open fifo. After five seconds the test fails, and a
// writer opens and closes fifo so that the action comes back.
template <typename Action> void WithoutHangingOn(const fs::path& fifo, Action&& action) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        action();
        done.set_value();
    });
    if (finished.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "waits for a writer on " << fifo;
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    worker.join();
}

} // namespace zorbalo::store::testing
