// SPDX-License-Identifier: GPL-3.0-or-later
// Launches a program under the running X server and watches its window: when it is mapped,
// when it was last drawn (XDamage), its peak memory and libraries; clicks are sent through XTest,
// with the CPU time and the area each costs.
#include "XWatch.h"

#include "ProcCpu.h"
#include "ProcMaps.h"
#include "ProcStatus.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorbalo::bench {

namespace {

// Windows vanish while they are watched; their errors mean nothing here.
int IgnoreError(Display*, XErrorEvent*) {
    // Returning here instead of leaving Xlib's default handler in place keeps an error about a
    // window that was destroyed mid-request from ending the whole run.
    return 0;
}

} // namespace

// Keeps the fraction, so a span of 1500 microseconds gives 1.5.
double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Mean(const std::vector<double>& values) {
    // An empty series gives NaN, which carries into any ratio built from it instead of dividing by
    // a count of zero.
    if (values.empty()) return NAN;
    double sum = 0;
    for (const double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

// Takes the values by copy so that sorting leaves the caller's series in launch order. With an
// even count the two middle values are averaged: {4, 1, 3, 2} sorts to {1, 2, 3, 4}, middle is 2,
// result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    // Nearest rank: share 0.99 of 15 values gives ceil(14.85) = 15, the largest; share 0.5 of 4
    // gives rank 2, the second smallest. The clamp maps share 0 to the smallest and shares above 1
    // to the largest.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// DamageEvent_ keeps the DAMAGE event base, which Handle adds to XDamageNotify to recognise damage
// events.
XWatch::XWatch() : Display_(XOpenDisplay(nullptr)) {
    if (!Display_) throw std::runtime_error("no X display");
    int damageError = 0;
    if (!XDamageQueryExtension(Display_, &DamageEvent_, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(Display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    XSetErrorHandler(IgnoreError);
    // Watching the root's substructure delivers CreateNotify for every new top-level window. XSync
    // makes the selection take effect before any program is launched.
    XSelectInput(Display_, DefaultRootWindow(Display_), SubstructureNotifyMask);
    XSync(Display_, False);
}

XWatch::~XWatch() {
    XCloseDisplay(Display_);
}

// Returns -1 when the window has no _NET_WM_PID or the property is not a single 32-bit value. Xlib
// hands format-32 data back as longs, hence the unsigned long read.
pid_t XWatch::PidOf(Window window) {
    const Atom pidAtom = XInternAtom(Display_, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(Display_, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// Only top-level windows that are not override-redirect are watched, so menus and tooltips are
// ignored. The damage object is created at once so that no early drawing is missed. A window
// mapped before the selection took effect gets a synthesized MapNotify.
void XWatch::Handle(XEvent& event) {
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(Display_) &&
        !event.xcreatewindow.override_redirect) {
        const Window window = event.xcreatewindow.window;
        XSelectInput(Display_, window, StructureNotifyMask);
        Damages_[window] = XDamageCreate(Display_, window, XDamageReportRawRectangles);
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(Display_, window, &attributes) &&
            attributes.map_state != IsUnmapped) {
            XEvent mapped{};
            mapped.type = MapNotify;
            mapped.xmap.window = window;
            Handle(mapped);
        }
    } else if (event.type == MapNotify && !Main_ && Damages_.count(event.xmap.window) &&
               PidOf(event.xmap.window) == Watched_) {
        // Only the first mapped window seen created since Start whose _NET_WM_PID matches the
        // launched process is kept. Other clients' windows never become Main_.
        Main_ = event.xmap.window;
        Mapped_ = Clock::now();
    } else if (event.type == DestroyNotify) {
        Damages_.erase(event.xdestroywindow.window);
    } else if (event.type == DamageEvent_ + XDamageNotify) {
        // The main window's damage counts only after it was mapped; drawing before that does not
        // move LastDamage_.
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (Main_ && damage.drawable == Main_) {
            LastDamage_ = Clock::now();
            // Raw rectangles: each drawing operation's own, so the sum tells how much was drawn.
            DamagedPixels_ += static_cast<double>(damage.area.width) * damage.area.height;
        }
    }
}

// Drains queued events, then returns once limit has passed, or once a main window exists and
// nothing has happened for settle. Quiet time counts from the latest of start, mapping and last
// damage. Example: settle 500 ms, now 600 ms, last damage at 300 ms: quiet 300 ms, so select waits
// 200 ms for new events.
void XWatch::Settle(Clock::duration settle, Clock::duration limit) {
    const auto start = Clock::now();
    const int fd = ConnectionNumber(Display_);
    for (;;) {
        while (XPending(Display_)) {
            XEvent event;
            XNextEvent(Display_, &event);
            Handle(event);
        }
        const auto now = Clock::now();
        if (now - start >= limit) return;
        Clock::time_point quietSince = start;
        if (Mapped_) quietSince = std::max(quietSince, *Mapped_);
        if (LastDamage_) quietSince = std::max(quietSince, *LastDamage_);
        // Without a main window it keeps waiting until limit, however quiet it is.
        if (Main_ && now - quietSince >= settle) return;
        const auto wait = std::min(settle - (now - quietSince), limit - (now - start));
        timeval timeout{};
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait).count();
        // A negative remainder is clamped to zero, which turns select into a poll.
        timeout.tv_sec = static_cast<time_t>(std::max<long long>(micros, 0) / 1000000);
        timeout.tv_usec = static_cast<suseconds_t>(std::max<long long>(micros, 0) % 1000000);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        ::select(fd + 1, &readable, nullptr, nullptr, &timeout);
    }
}

std::optional<XWatch::Launch> XWatch::Start(const std::string& program,
                                            const std::filesystem::path& dir) {
    // Clears everything the previous launch left. XSync makes the destroys reach the server before
    // the new program opens its windows.
    for (const auto& [window, damage] : Damages_)
        XDamageDestroy(Display_, damage);
    Damages_.clear();
    Main_ = 0;
    Mapped_.reset();
    LastDamage_.reset();
    XSync(Display_, False);

    // Made absolute because the child changes into dir before exec; a relative path would then
    // resolve against dir.
    const std::string path = std::filesystem::absolute(program).string(); // run from dir
    // Timed before fork, so MappedMs and DrawnMs include the cost of fork and exec.
    const auto exec = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A failing child leaves with _exit, so it runs none of the parent's exit handlers. With
        // no window appearing, Start gives up after the 20-second limit.
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        // The game plays in dir as it is; the probe takes no notice of the option.
        ::execl(path.c_str(), path.c_str(), "--dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return std::nullopt;
    Watched_ = pid;
    Settle(std::chrono::milliseconds(500), std::chrono::seconds(20));
    Launch launch;
    launch.Pid = pid;
    // No window within the limit: the child is killed and reaped before returning nothing.
    if (!Main_ || !Mapped_) {
        Stop(launch);
        return std::nullopt;
    }
    launch.Main = Main_;
    launch.MappedMs = Milliseconds(*Mapped_ - exec);
    // With no damage seen, drawn counts as the moment of mapping.
    launch.DrawnMs = Milliseconds(LastDamage_.value_or(*Mapped_) - exec);
    // Read only after settling, so memory and libraries reflect the program once drawn.
    launch.PeakKiB = PeakResidentKiB(pid);
    launch.Libraries = SharedObjects(pid);
    return launch;
}

// SIGKILL followed by waitpid reaps the child. Resetting Pid makes a second Stop do nothing.
void XWatch::Stop(Launch& launch) {
    if (launch.Pid > 0) {
        ::kill(launch.Pid, SIGKILL);
        ::waitpid(launch.Pid, nullptr, 0);
    }
    launch.Pid = -1;
}

// Attributes start zeroed, so a failed query gives 0.
int XWatch::WidthOf(const Launch& launch) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(Display_, launch.Main, &attributes);
    return attributes.width;
}

int XWatch::HeightOf(const Launch& launch) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(Display_, launch.Main, &attributes);
    return attributes.height;
}

// Converts window coordinates to root coordinates; XTest screen -1 means the current screen.
// Clearing LastDamage_ lets Settle wait only for the hover repaint.
void XWatch::MoveTo(const Launch& launch, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(Display_, launch.Main, DefaultRootWindow(Display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(Display_, -1, rootX, rootY, CurrentTime);
    XFlush(Display_);
    LastDamage_.reset();
    Settle(std::chrono::milliseconds(40), std::chrono::seconds(2));
}

// Resets the damage figures so they cover only this click. CPU time is sampled before and after
// settling. RepaintMs stays empty when no damage arrived.
XWatch::ClickFigures XWatch::Click(const Launch& launch) {
    LastDamage_.reset();
    DamagedPixels_ = 0;
    const long long cpuBefore = CpuNanoseconds(launch.Pid);
    const auto click = Clock::now();
    XTestFakeButtonEvent(Display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(Display_, 1, False, CurrentTime);
    XFlush(Display_);
    Settle(std::chrono::milliseconds(40), std::chrono::seconds(2));
    ClickFigures figures;
    figures.CpuMs = static_cast<double>(CpuNanoseconds(launch.Pid) - cpuBefore) / 1e6;
    figures.DamagedPixels = DamagedPixels_;
    if (LastDamage_) figures.RepaintMs = Milliseconds(*LastDamage_ - click);
    return figures;
}

} // namespace zorbalo::bench
