// SPDX-License-Identifier: GPL-3.0-or-later
// Launches a program under the running X server and watches its window: when it is mapped,
// when it was last drawn (XDamage), its peak memory and libraries; clicks are sent through XTest,
// with the CPU time and the area each costs.
#pragma once

#include "PlayDirectory.h"
#include "ProcStatus.h"

#include <X11/Xlib.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zorbalo::bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span);
double Mean(const std::vector<double>& values);
double Median(std::vector<double> values);
// The value below which the given share of the values lie (nearest rank).
double Percentile(std::vector<double> values, double share);

class XWatch {
public:
    XWatch();
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    struct Launch {
        pid_t Pid = -1;
        Window Main = 0;
        double MappedMs = 0;             // from exec to the window mapped
        double DrawnMs = 0;              // from exec to its last damage
        long PeakKiB = 0;                // peak resident memory once drawn
        std::set<std::string> Libraries; // shared objects mapped once drawn
    };
    // Starts program in dir and waits until its window has been mapped and drawn, with no
    // further damage for the settle time. Returns nothing when no window came.
    std::optional<Launch> Start(const std::string& program, const std::filesystem::path& dir);
    // Ends the program.
    void Stop(Launch& launch);

    int WidthOf(const Launch& launch);
    int HeightOf(const Launch& launch);
    // Moves the pointer to a point of the window and waits until the hover repaint has settled.
    void MoveTo(const Launch& launch, int x, int y);

    struct ClickFigures {
        std::optional<double> RepaintMs; // from the click to the last damage; nothing if none
        double CpuMs = 0;                // the program's CPU time from the click until it settled
        double DamagedPixels = 0;        // sum of the damage rectangles, overlaps counted twice
    };
    // Presses and releases the left button where the pointer is and waits until the window has
    // settled. Called after MoveTo, so that the hover repaint is not counted.
    ClickFigures Click(const Launch& launch);

private:
    // Handles the events that arrive until the window has been quiet for settle, or limit passes.
    void Settle(Clock::duration settle, Clock::duration limit);
    void Handle(XEvent& event);
    pid_t PidOf(Window window);

    Display* Display_;
    int DamageEvent_ = 0;
    std::map<Window, unsigned long> Damages_; // windows watched since their creation
    pid_t Watched_ = -1;
    Window Main_ = 0;
    std::optional<Clock::time_point> Mapped_;
    std::optional<Clock::time_point> LastDamage_;
    double DamagedPixels_ = 0; // on the main window since the last reset
};

} // namespace zorbalo::bench
