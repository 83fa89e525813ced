// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of the board, from the game's state and the total as the board shows it.
#include "Spoken.h"

#include <algorithm>

namespace zorbalo {

namespace {

// Faces 1 to 6 index their own word. Any other value, including the 0 of a die not yet thrown,
// falls back to index 0, "blank", so the array is never read outside its seven entries.
Text FaceWord(std::int32_t face) {
    static constexpr std::array<TextKey, 7> words{
        ZORBALO_TEXT("engine", "blank"), ZORBALO_TEXT("engine", "one"),
        ZORBALO_TEXT("engine", "two"),   ZORBALO_TEXT("engine", "three"),
        ZORBALO_TEXT("engine", "four"),  ZORBALO_TEXT("engine", "five"),
        ZORBALO_TEXT("engine", "six")};
    return face >= 1 && face <= 6 ? words[static_cast<std::size_t>(face)] : words[0];
}

} // namespace

SpokenBoard Speak(const GameState& state, const Looks& looks) {
    SpokenBoard spoken;
    const auto& turn = state.Turn;
    const auto& card = state.Card();
    const auto& counters = card.Counters;
    // The dice as the board shows them: a picture that failed to load leaves the old one.
    for (int i = 0; i < DiceCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto die = Text::Number(i + 1);
        const auto& shown = looks.DiceImages[index];
        // The face and hold read here come from the pictures in looks, not from turn.Dice and
        // turn.Held, so a die whose picture never loaded is still spoken as not thrown.
        if (shown.Face == 0)
            spoken.Dice[index] = {ZORBALO_TEXT("engine", "die %1: not thrown"), {die}};
        else if (shown.Held)
            spoken.Dice[index] = {ZORBALO_TEXT("engine", "die %1: %2, held"),
                                  {die, FaceWord(shown.Face)}};
        else
            spoken.Dice[index] = {ZORBALO_TEXT("engine", "die %1: %2"),
                                  {die, FaceWord(shown.Face)}};
    }
    // ThrowCount can pass MaxThrows: Throw counts a press before it returns on a fourth throw. The
    // clamp keeps a count of 4 spoken as "3 of 3".
    const auto throws = std::min(turn.ThrowCount, MaxThrows);
    // When the current card has every category filled, the throw button is spoken as starting a
    // new game instead of as a count.
    spoken.ThrowButton = counters.FilledCount >= CategoryCount
                             ? Text(ZORBALO_TEXT("engine", "throw: new game"))
                             : Text(ZORBALO_TEXT("engine", "throw: %1 of %2 thrown"),
                                    {Text::Number(throws), Text::Number(MaxThrows)});
    // A count of zero says "none" rather than "thrown: 0".
    spoken.ThrowCounter = throws > 0
                              ? Text(ZORBALO_TEXT("engine", "thrown: %1"), {Text::Number(throws)})
                              : Text(ZORBALO_TEXT("engine", "thrown: none"));
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const Text name = category.SpokenName;
        // Filled means the points differ from OpenPoints, so a category entered for 0 points is
        // spoken as "0", not as open.
        if (card.IsFilled(category.Id)) {
            const auto points = Text::Number(card.PointsOf(category.Id));
            //: A category and its points, for screen readers: "full house: 25".
            spoken.CategoryButtons[index] = {ZORBALO_TEXT("engine", "%1: %2"), {name, points}};
            spoken.PointsCells[index] = {ZORBALO_TEXT("engine", "%1 points: %2"), {name, points}};
        } else {
            spoken.CategoryButtons[index] = {ZORBALO_TEXT("engine", "%1: open"), {name}};
            spoken.PointsCells[index] = {ZORBALO_TEXT("engine", "%1 points: none"), {name}};
        }
    }
    // In the Open case the shortfall is UpperBonusThreshold minus UpperSum. An upper sum 12 below
    // the threshold says "need 12 more".
    switch (UpperBonusOf(counters.UpperSum, counters.UpperFilledCount)) {
    case UpperBonusState::Earned:
        spoken.Bonus = {ZORBALO_TEXT_N("engine", "bonus: %1 points"),
                        {Text::Number(UpperBonusPoints)}};
        break;
    case UpperBonusState::Missed:
        spoken.Bonus = ZORBALO_TEXT("engine", "bonus: missed");
        break;
    case UpperBonusState::Open:
        spoken.Bonus = {ZORBALO_TEXT("engine", "bonus: need %1 more"),
                        {Text::Number(UpperBonusThreshold - counters.UpperSum)}};
        break;
    }
    // The total follows looks.TotalShown, so a card with points whose total the board hides is
    // still spoken as "none".
    spoken.Total = looks.TotalShown ? Text(ZORBALO_TEXT("engine", "total score: %1"),
                                           {Text::Number(counters.TotalScore)})
                                    : Text(ZORBALO_TEXT("engine", "total score: none"));
    // A zero or negative count says "none". Exactly 1 takes the singular text, and every larger
    // count takes the plural.
    const auto extra = counters.ExtraZorbaloCount;
    if (extra <= 0)
        spoken.ExtraBonus = ZORBALO_TEXT("engine", "extra zorbalo bonus: none");
    else if (extra == 1)
        spoken.ExtraBonus = {ZORBALO_TEXT_N("engine", "extra zorbalo bonus: %1 time"),
                             {Text::Number(extra)}};
    else
        spoken.ExtraBonus = {ZORBALO_TEXT_N("engine", "extra zorbalo bonus: %1 times"),
                             {Text::Number(extra)}};
    return spoken;
}

} // namespace zorbalo
