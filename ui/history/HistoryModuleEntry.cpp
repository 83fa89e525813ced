// SPDX-License-Identifier: GPL-3.0-or-later
// The history module's plugin: the history and the statistics window behind the game's interface.
#include "HistoryRecorder.h"
#include "StatisticsWindow.h"
#include "ui/HistoryModule.h"

#include <QObject>
#include <QtPlugin>

namespace zorbalo::ui {

// The Qt plugin behind the HistoryModule interface: its two factories build the history recorder
// and the statistics window, each of them from the host and a parent.
class HistoryPlugin : public QObject, public HistoryModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORBALO_HISTORY_MODULE_IID)
    Q_INTERFACES(zorbalo::ui::HistoryModule)
public:
    // The recorder is returned as a unique_ptr, so the caller owns it. The file path and the
    // beforeBox callback are moved into it.
    std::unique_ptr<HistoryBook> OpenHistory(const HistoryHost& host, QWidget* parent,
                                             std::filesystem::path file,
                                             std::function<void()> beforeBox) override {
        return std::make_unique<HistoryRecorder>(host, parent, std::move(file),
                                                 std::move(beforeBox));
    }
    // The window is returned as a raw pointer, with the given parent passed on to it. It reads
    // from the given history and coach.
    StatisticsView* NewStatisticsWindow(const HistoryHost& host, QWidget* parent,
                                        HistoryBook& history, CoachTableSource& coach) override {
        return new StatisticsWindow(host, parent, history, coach);
    }
};

} // namespace zorbalo::ui

#include "HistoryModuleEntry.moc"
