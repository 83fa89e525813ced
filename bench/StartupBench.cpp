// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: creating the four windows as the program does, on Qt's offscreen platform, and the
// memory the process holds afterwards.
#include "ProcStatus.h"
#include "tests/support/TempDir.h"
#include "ui/GameWindows.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <fstream>

namespace zorbalo {
namespace {

void CreateWindows(benchmark::State& state) {
    testing::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(ZORBALO_ASSETS_DIR))
        std::filesystem::copy_file(entry.path(), dir.Path / entry.path().filename());
    QDir::setCurrent(QString::fromStdString(dir.Path.string()));
    for (auto _ : state) {
        ui::GameWindows windows;
        benchmark::DoNotOptimize(windows.Main.grab()); // the first paint of the whole window
    }
    state.counters["resident_KiB"] = static_cast<double>(bench::ResidentKiB());
}
BENCHMARK(CreateWindows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbalo

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says this at every dialog shown; it would bury the figures.
    static QtMessageHandler standard = nullptr;
    standard = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (standard && !text.contains("does not support propagateSizeHints"))
                standard(type, context, text);
        });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
