// SPDX-License-Identifier: GPL-3.0-or-later
// The history module's entry: the history and the statistics window behind the game's interface.
#include "HistoryRecorder.h"
#include "StatisticsWindow.h"
#include "ui/HistoryModule.h"

namespace zorbalo::ui {
namespace {

class Module : public HistoryModule {
public:
    std::unique_ptr<HistoryBook> OpenHistory(QWidget* parent, std::filesystem::path file,
                                             std::function<void()> beforeBox) override {
        return std::make_unique<HistoryRecorder>(parent, std::move(file), std::move(beforeBox));
    }
    StatisticsView* NewStatisticsWindow(QWidget* parent, HistoryBook& history,
                                        CoachTableLoader& coach) override {
        return new StatisticsWindow(parent, history, coach);
    }
};

} // namespace
} // namespace zorbalo::ui

extern "C" Q_DECL_EXPORT zorbalo::ui::HistoryModule* zorbalo_history_module() {
    static zorbalo::ui::Module module;
    return &module;
}
