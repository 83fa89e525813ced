// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the history module from the game's private library folder at its first use.
#include "HistoryModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

// Defined where the module's objects are linked into the program; null in the game itself.
extern "C" __attribute__((weak)) zorbalo::ui::HistoryModule* zorbalo_history_module();

namespace zorbalo::ui {

namespace {

constexpr const char* ModuleFileName = "zorbalo-history.so";

struct LoadState {
    HistoryModule* Module = nullptr;
    QString File;
};

LoadState& State() {
    static LoadState state;
    return state;
}

// Where the module is looked for: beside the program as the package lays it out, then where it
// is installed.
QString HistoryModuleFile() {
    if (!State().File.isEmpty()) return State().File;
    const QString beside =
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/" ZORBALO_RELATIVE_LIB_DIR "/") + ModuleFileName);
    const QString installed = QStringLiteral(ZORBALO_INSTALLED_LIB_DIR "/") + ModuleFileName;
    // Where neither is, the one beside the program is missing: the game's own files put it there.
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

} // namespace

HistoryModule* LoadHistoryModule(QString& error) {
    auto& state = State();
    if (state.Module) return state.Module;
    if (zorbalo_history_module && state.File.isEmpty()) return zorbalo_history_module();
    const QString file = HistoryModuleFile();
    // Said plainly: the loader would name other files it tried in its stead.
    if (!QFileInfo::exists(file)) {
        error = QCoreApplication::translate("HistoryModule", "%1 is missing.").arg(file);
        return nullptr;
    }
    // Never unloaded: the history and the windows it made live as long as the program.
    QLibrary library(file);
    // Every symbol now, so that a module that does not fit this program fails here, not later.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        error = library.errorString();
        return nullptr;
    }
    const auto entry =
        reinterpret_cast<HistoryModuleEntryFunction>(library.resolve(HistoryModuleEntry));
    if (!entry) {
        // A library, but another one: its loader's words say nothing of that.
        error = QCoreApplication::translate("HistoryModule", "%1 is not the game's history module.")
                    .arg(library.fileName());
        library.unload();
        return nullptr;
    }
    state.Module = entry();
    return state.Module;
}

void UseHistoryModuleFile(const QString& file) {
    State() = {nullptr, file};
}

} // namespace zorbalo::ui
