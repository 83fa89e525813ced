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

namespace {

std::string Spaced(const std::vector<std::int32_t>& numbers) {
    std::string text;
    for (auto number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

} // namespace

Text KeptText(const Dice5& dice, unsigned mask) {
    const auto kept = coach::KeptFaces(dice, mask);
    if (kept.empty()) return ZORBALO_TEXT("engine", "throw all five again");
    if (kept.size() == DiceCount) return ZORBALO_TEXT("engine", "keep all five");
    //: A hold in the review: the faces of the dice kept, "keep 6 6 6".
    return {ZORBALO_TEXT("engine", "keep %1"), {Text::Verbatim(Spaced(kept))}};
}

Text HoldText(const Dice5& dice, unsigned mask) {
    const auto kept = coach::KeptFaces(dice, mask);
    if (kept.empty()) return ZORBALO_TEXT("engine", "throw all five again");
    if (kept.size() == DiceCount) return ZORBALO_TEXT("engine", "keep all five");
    // The faces say what to keep and the keys which dice hold them, so that a player of the
    // keys 1-5 never reads the faces as the dice's places.
    std::vector<std::int32_t> keys;
    for (std::size_t die = 0; die < DiceCount; ++die)
        if (mask >> die & 1u) keys.push_back(static_cast<std::int32_t>(die) + 1);
    const std::vector<Text> args{Text::Verbatim(Spaced(kept)), Text::Verbatim(Spaced(keys))};
    //: The coach's advice to keep dice: their faces, "6 6 6", and the keys that hold them,
    //: "1 3 5".
    if (kept.size() == 1) return {ZORBALO_TEXT("engine", "keep the %1 (key %2)"), args};
    return {ZORBALO_TEXT("engine", "keep the %1 (keys %2)"), args};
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

Text EntryText(CategoryId c) {
    return CategoryOf(c).SpokenName;
}

} // namespace zorbalo::ui
