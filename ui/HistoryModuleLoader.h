// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the history module from the game's private library folder at its first use.
#pragma once

#include "HistoryModule.h"

#include <QString>

namespace zorbalo::ui {

// The module, loaded at the first call and kept for the life of the program; nullptr when it
// cannot be loaded, with the reason in error.
HistoryModule* LoadHistoryModule(QString& error);

// A program that links the module's static plugin in (the tests, the benchmarks) uses it instead
// of a file. A file given here is loaded instead, until it is given as empty; for tests.
void UseHistoryModuleFile(const QString& file);

// The game's texts and error box as the module takes them; it lives as long as the program.
const HistoryHost& GameHistoryHost();

} // namespace zorbalo::ui
