// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows call the players at a table, in the player's language.
#include "SeatNames.h"

#include <QCoreApplication>
#include <algorithm>

namespace zorbalo::ui {

namespace {

// As the lineup names a computer in the files: translated only where it is shown.
constexpr const char* ComputerName = QT_TRANSLATE_NOOP("PlayerLineup", "computer %1");

} // namespace

QString SeatName(const GameState& state, std::size_t seat) {
    const auto& chosen = state.Seats.at(seat);
    if (!chosen.Computer) return QString::fromStdString(chosen.Name);
    const auto first = state.Seats.begin();
    const auto computers = std::count_if(first, first + static_cast<std::ptrdiff_t>(seat) + 1,
                                         [](const Seat& s) { return s.Computer; });
    return QCoreApplication::translate("PlayerLineup", ComputerName).arg(computers);
}

QString PlayerTitle(const GameState& state, std::size_t seat) {
    const auto& chosen = state.Seats.at(seat);
    const QString name = SeatName(state, seat);
    if (!chosen.Computer) return name;
    return QCoreApplication::translate("SeatNames", "%1 (%2)")
        .arg(name, QCoreApplication::translate("PlayersDialog", chosen.Strength.c_str()));
}

} // namespace zorbalo::ui
