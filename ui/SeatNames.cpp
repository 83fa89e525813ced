// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows call the players at a table, in the player's language.
#include "SeatNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace zorbalo::ui {

namespace {

// As the lineup names a computer in the files: translated only where it is shown.
constexpr const char* ComputerName = QT_TRANSLATE_NOOP("PlayerLineup", "computer %1");
// And a human who gave no name.
constexpr const char* HumanName = QT_TRANSLATE_NOOP("PlayerLineup", "player %1");

// The number of a human's name the lineup gave, "player 2"; 0 for a name of their own.
int DefaultNumber(const QString& name) {
    static const QRegularExpression given(QStringLiteral("^player ([1-9])$"));
    const auto match = given.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

QString SeatName(const GameState& state, std::size_t seat) {
    const auto& chosen = state.Seats.at(seat);
    if (!chosen.Computer) {
        const QString name = QString::fromStdString(chosen.Name);
        const int number = DefaultNumber(name);
        return number ? QCoreApplication::translate("PlayerLineup", HumanName).arg(number) : name;
    }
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
