// SPDX-License-Identifier: GPL-3.0-or-later
// What a seat at the table is called, as a text of its own for each kind of name.
#include "SeatName.h"

#include <algorithm>
#include <string_view>

namespace zorbalo {

namespace {

// The number of the name the lineup gives a human who typed none, "player 2"; 0 for a name of
// the player's own.
int GivenNumber(std::string_view name) {
    constexpr std::string_view given = "player ";
    if (name.size() != given.size() + 1 || !name.starts_with(given)) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

Text NameOfSeat(const GameState& state, std::size_t seat) {
    const auto& chosen = state.Seats.at(seat);
    if (!chosen.Computer) {
        if (const int number = GivenNumber(chosen.Name))
            return {ZORBALO_TEXT("PlayerLineup", "player %1"), {Text::Number(number)}};
        return Text::Verbatim(chosen.Name);
    }
    const auto first = state.Seats.begin();
    const auto computers = std::count_if(first, first + static_cast<std::ptrdiff_t>(seat) + 1,
                                         [](const Seat& s) { return s.Computer; });
    return {ZORBALO_TEXT("PlayerLineup", "computer %1"), {Text::Number(computers)}};
}

} // namespace zorbalo
