// SPDX-License-Identifier: GPL-3.0-or-later
// Brings the history module's static plugin into a program that links it, for the game to find.
#include <QtPlugin>

Q_IMPORT_PLUGIN(HistoryPlugin)
