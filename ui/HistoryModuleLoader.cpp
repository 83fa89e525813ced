// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the history module from the game's private library folder at its first use.
#include "HistoryModuleLoader.h"

#include "EventBoundary.h"
#include "ShownText.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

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

QString NotTheModule(const QString& file) {
    return QCoreApplication::translate("HistoryModule", "%1 is not the game's history module.")
        .arg(file);
}

class GameHost final : public HistoryHost {
public:
    QString Shown(const Text& text) const override { return ui::Shown(text); }
    QString Decimal(double value, int places) const override { return ui::Decimal(value, places); }
    QString Language() const override { return GameLanguage(); }
    bool RunHandler(QWidget* parent, const std::function<void()>& handler,
                    const std::function<void()>& beforeBox) const override {
        return ui::RunHandler(parent, handler, beforeBox);
    }
};

} // namespace

HistoryModule* LoadHistoryModule(QString& error) {
    auto& state = State();
    if (state.Module) return state.Module;
    if (state.File.isEmpty())
        for (QObject* plugin : QPluginLoader::staticInstances())
            if (auto* module = qobject_cast<HistoryModule*>(plugin)) return state.Module = module;
    const QString file = HistoryModuleFile();
    // Said plainly: the loader would name other files it tried in its stead.
    if (!QFileInfo::exists(file)) {
        error = QCoreApplication::translate("HistoryModule", "%1 is missing.").arg(file);
        return nullptr;
    }
    // Never unloaded: the history and the windows it made live as long as the program.
    QPluginLoader loader(file);
    // Every symbol now, so that a module that does not fit this program fails here, not later.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // Read from the file without loading it: a module built for another interface, or another
    // plugin, is refused before any of its code runs.
    const QJsonObject about = loader.metaData();
    if (about.isEmpty()) {
        // Not a plugin: a library, else whatever its loader's words say it is.
        QLibrary library(file);
        error = library.load() ? NotTheModule(file) : library.errorString();
        library.unload();
        return nullptr;
    }
    if (about.value(QStringLiteral("IID")).toString() !=
        QLatin1String(ZORBALO_HISTORY_MODULE_IID)) {
        error = NotTheModule(file);
        return nullptr;
    }
    QObject* plugin = loader.instance();
    if (!plugin) {
        error = loader.errorString();
        return nullptr;
    }
    state.Module = qobject_cast<HistoryModule*>(plugin);
    if (!state.Module) error = NotTheModule(file);
    return state.Module;
}

void UseHistoryModuleFile(const QString& file) {
    State() = {nullptr, file};
}

const HistoryHost& GameHistoryHost() {
    static const GameHost host;
    return host;
}

} // namespace zorbalo::ui
