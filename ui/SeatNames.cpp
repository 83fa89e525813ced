// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows call the players at a table, in the player's language.
#include "SeatNames.h"

#include "ShownText.h"
#include "engine/SeatName.h"

#include <QCoreApplication>

namespace zorbalo::ui {

QString SeatName(const GameState& state, std::size_t seat) {
    return Shown(NameOfSeat(state, seat));
}

QString PlayerTitle(const GameState& state, std::size_t seat) {
    const auto& chosen = state.Seats.at(seat);
    const QString name = SeatName(state, seat);
    if (!chosen.Computer) return name;
    return QCoreApplication::translate("SeatNames", "%1 (%2)")
        .arg(name, QCoreApplication::translate("PlayersDialog", chosen.Strength.c_str()));
}

} // namespace zorbalo::ui
