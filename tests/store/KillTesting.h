// SPDX-License-Identifier: GPL-3.0-or-later
// What the kill tests share: their trials and seed from the environment, a child that works until
// it is killed, and the kill itself.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorbalo::store::testing {

// A whole number from the environment, or fallback.
inline unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::stoul(text) : fallback;
}

// How many children to kill: ZORBALO_KILL_TRIALS, 200 by default.
inline unsigned long KillTrials() {
    return FromEnvironment("ZORBALO_KILL_TRIALS", 200);
}

// Prints a kill test's summary line, and adds it to the file ZORBALO_KILL_REPORT names, where
// make fuzz collects the lines of all kill tests for its report.
inline void ReportKills(const std::string& line) {
    std::cout << line << "\n";
    if (const char* file = std::getenv("ZORBALO_KILL_REPORT"); file != nullptr && *file != '\0')
        std::ofstream(file, std::ios::app) << line << "\n";
}

// The random delays before a kill, from ZORBALO_KILL_SEED, 1 by default.
inline std::mt19937 KillRandom() {
    return std::mt19937(
        static_cast<std::mt19937::result_type>(FromEnvironment("ZORBALO_KILL_SEED", 1)));
}

// The mean time of one run of action.
template <typename Action> std::chrono::microseconds MeanTimeOf(int runs, Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run)
        action(run);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start) /
           runs;
}

// Starts a child that calls work with rounds 0, 1, 2, ..., and returns once it is about to start.
// It never ends by itself before a minute has passed; it exits with 3 when work throws.
inline pid_t StartWorker(const std::function<void(long round)>& work) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(ready[0]);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        try {
            for (long round = 0; std::chrono::steady_clock::now() < end; ++round)
                work(round);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the worker did not start";
    ::close(ready[0]);
    return pid;
}

// Kills the worker and waits for it; "" when the kill ended it, else how it ended.
inline std::string Kill(pid_t worker) {
    ::kill(worker, SIGKILL);
    int status = 0;
    ::waitpid(worker, &status, 0);
    if (WIFSIGNALED(status)) return {};
    return WEXITSTATUS(status) == 3 ? "the worker failed" : "the worker ended by itself";
}

} // namespace zorbalo::store::testing
