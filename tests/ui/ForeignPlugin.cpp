// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt plugin in the history module's place that is not this game's module, for the loader to
// refuse: one built for another interface of the game's, or another program's plugin.
#include <QObject>
#include <QtGlobal>
#include <QtPlugin>

// None of its code is to run: loading it would set this.
[[maybe_unused]] const bool Ran = qputenv("ZORBALO_FOREIGN_PLUGIN_RAN", "1");

class ForeignPlugin : public QObject {
    Q_OBJECT
#ifdef ZORBALO_OTHER_PROGRAM
    Q_PLUGIN_METADATA(IID "org.example.ImageFilter/1")
#else
    Q_PLUGIN_METADATA(IID "org.zorbalo.HistoryModule/0")
#endif
};

#include "ForeignPlugin.moc"
