// SPDX-License-Identifier: GPL-3.0-or-later
// The goals the game is judged by, printed by every benchmark in one line form that run.sh
// gathers into its closing table: "goal: what | figure | goal | met", "missed", or "-" where
// the figure is only for information.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace zorbalo::bench {

// printf into a string, for the figures and goals of the lines.
__attribute__((format(printf, 1, 2))) inline std::string Format(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// A figure that is not a number (nothing was measured) misses its goal.
inline const char* AtMost(double figure, double limit) {
    return figure <= limit ? "met" : "missed";
}

inline void PrintGoal(const std::string& what, const std::string& figure, const std::string& goal,
                      const char* verdict) {
    std::printf("goal: %s | %s | %s | %s\n", what.c_str(), figure.c_str(), goal.c_str(), verdict);
}

// A figure without a goal, shown in the table beside the goals.
inline void PrintFigure(const std::string& what, const std::string& figure) {
    PrintGoal(what, figure, "-", "-");
}

} // namespace zorbalo::bench
