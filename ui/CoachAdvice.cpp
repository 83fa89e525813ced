// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking the holds and entries of the turn under way with the value table.
#include "CoachAdvice.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zorbalo::ui {

LiveAdvice AdviceFor(const coach::ValueTable& table, const Game& game) {
    LiveAdvice advice;
    const auto card = coach::CardOf(game);
    const auto& state = game.State();
    if (card.Filled == coach::AllFilled) {
        advice.GameOver = true;
        advice.Expected = card.TotalScore;
        return advice;
    }
    const coach::TurnValues turn(table, card);
    const int used = state.Turn.ThrowCount;
    if (used < 1) {
        advice.Expected = turn.BeforeThrow();
        return advice;
    }
    if (!coach::HasValue(state.Turn)) {
        advice.NoValue = true;
        advice.Expected = turn.BeforeThrow();
        return advice;
    }
    auto entries = coach::RankEntries(turn, state.Turn.Dice);
    // After an undo the throw button stays locked: only an entry is left.
    const bool canThrow = used < MaxThrows && !state.Turn.ThrowLocked;
    if (!canThrow) {
        advice.Expected = entries.front().ExpectedFinal;
        advice.BestCategory = entries.front().Category;
    } else {
        advice.Expected = turn.Situation(state.Turn.Dice, used);
        auto holds = coach::RankHolds(turn, state.Turn.Dice, used);
        holds.resize(std::min(holds.size(), AdviceShown));
        advice.Holds = std::move(holds);
        const auto best = coach::BestChoice(turn, state.Turn.Dice, used);
        if (best.IsEntry)
            advice.BestCategory = best.Category;
        else
            advice.BestHold = best.HoldMask;
    }
    if (advice.BestCategory) {
        entries.resize(std::min(entries.size(), AdviceShown));
        advice.Entries = std::move(entries);
    }
    return advice;
}

std::string KeptText(const Dice5& dice, unsigned mask) {
    const auto kept = coach::KeptFaces(dice, mask);
    if (kept.empty()) return "throw all five again";
    if (kept.size() == DiceCount) return "keep all five";
    std::string text = "keep";
    for (auto face : kept)
        text += " " + std::to_string(face);
    return text;
}

std::string HoldText(const Dice5& dice, unsigned mask) {
    const auto kept = coach::KeptFaces(dice, mask);
    if (kept.empty()) return "throw all five again";
    if (kept.size() == DiceCount) return "keep all five";
    // The faces say what to keep and the keys which dice hold them, so that a player of the
    // keys 1-5 never reads the faces as the dice's places.
    std::string faces;
    for (auto face : kept)
        faces += (faces.empty() ? "" : " ") + std::to_string(face);
    std::string keys;
    for (std::size_t die = 0; die < DiceCount; ++die)
        if (mask >> die & 1u) keys += (keys.empty() ? "" : " ") + std::to_string(die + 1);
    return "keep the " + faces + (kept.size() == 1 ? " (key " : " (keys ") + keys + ")";
}

std::optional<std::string> LossText(double loss) {
    // Equally good choices differ by a rounding error at most.
    constexpr double EqualValues = 1e-9;
    constexpr double LeastLossInDecimals = 0.005;
    if (loss <= EqualValues) return std::nullopt;
    if (loss < LeastLossInDecimals) return "< 0.01";
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), loss, std::chars_format::fixed, 2)
            .ptr;
    return std::string(text.data(), end);
}

std::string EntryText(CategoryId c) {
    return std::string(CategoryOf(c).SpokenName);
}

} // namespace zorbalo::ui
