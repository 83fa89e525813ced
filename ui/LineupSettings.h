// SPDX-License-Identifier: GPL-3.0-or-later
// The players' choice kept between runs, in the game's settings file.
#pragma once

#include "PlayerLineup.h"

#include <QSettings>
#include <QString>

namespace zorbalo::ui {

// $XDG_CONFIG_HOME/zorbalo/zorbalo.conf, ~/.config/zorbalo/zorbalo.conf by default. The path is
// given to QSettings whole, so no application or organisation name is set, which would show in
// every window title. Empty when no home can be found: nothing is then read or kept.
QString SettingsFile();

// Whatever the file holds, a lineup the game can play: each player read whole is kept in order,
// up to six; a player with an unknown kind or strength is left out; names are cleaned as the
// name field cleans them; no player left, or a missing or unreadable file, is the solo lineup;
// an unknown speed is normal.
PlayerLineup ReadLineup(QSettings& settings);
// The players and the speed only; other keys of the file are left alone. False where the file
// could not be written, or was not understood when read.
bool WriteLineup(QSettings& settings, const PlayerLineup& lineup);

PlayerLineup LoadLineup();
bool SaveLineup(const PlayerLineup& lineup);

} // namespace zorbalo::ui
