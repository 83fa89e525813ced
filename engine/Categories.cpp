// SPDX-License-Identifier: GPL-3.0-or-later
// The category table and the scoring rules, each a small pure function of the five dice.
#include "Categories.h"

#include "Int32.h"

#include <algorithm>

namespace zorbalo {

namespace {

// Adds the five faces as they stand, so 2,3,3,5,6 gives 19. Chance scores this sum, and so do
// three and four of a kind when they hold.
std::int32_t Sum(const Dice5& dice) {
    std::int32_t sum = 0;
    for (auto face : dice)
        sum = Add(sum, face);
    return sum;
}

// Scores an upper category as Face times the number of dice showing it, so Upper<3> on 3,3,5,3,1
// counts three threes and gives 9. A face outside 1..6 matches no Face and adds nothing.
template <std::int32_t Face> std::int32_t Upper(const Dice5& dice) {
    auto count = static_cast<std::int32_t>(std::count(dice.begin(), dice.end(), Face));
    return Face * count;
}

// Presence flags for faces 1..6; faces outside that range (from a loaded file) count for nothing.
std::array<bool, 7> Faces(const Dice5& dice) {
    // Seven slots so that each face indexes its own flag. Slot 0 stays false and unused, and a
    // repeated face only sets its flag again.
    std::array<bool, 7> present{};
    for (auto face : dice)
        if (face >= 1 && face <= 6) present[static_cast<std::size_t>(face)] = true;
    return present;
}

// True when every face from 'from' to from + length - 1 shows at least once. Every caller keeps
// from + length at most 7, inside the flag array; for example, Run(present, 3, 4) checks 3, 4, 5
// and 6.
bool Run(const std::array<bool, 7>& present, int from, int length) {
    for (int face = from; face < from + length; ++face)
        if (!present[static_cast<std::size_t>(face)]) return false;
    return true;
}

// Three alike make three equal pairs, and no hand without three alike reaches three (two pairs
// give 2). So at least three pairs means at least three alike. A full house (4) and four of a kind
// (6) score here too, with all five dice counted.
std::int32_t ThreeOfAKind(const Dice5& dice) {
    return EqualPairs(dice) >= 3 ? Sum(dice) : 0;
}
// Four alike give six equal pairs and five alike give ten, while a full house stops at four. So
// six or more means at least four alike; for example, 5,5,5,5,2 scores 22.
std::int32_t FourOfAKind(const Dice5& dice) {
    return EqualPairs(dice) >= 6 ? Sum(dice) : 0;
}
// Exactly four equal pairs comes only from three of one face and two of another (3 + 1). Five of a
// kind has ten pairs and four of a kind has six, so neither scores here.
std::int32_t FullHouse(const Dice5& dice) {
    return EqualPairs(dice) == 4 ? FullHousePoints : 0;
}

// Four faces in a row, as 1-4, 2-5 or 3-6, so both 1,2,3,4,6 and a large straight score. A
// repeated face does no harm, since only presence is checked.
std::int32_t SmallStraight(const Dice5& dice) {
    auto present = Faces(dice);
    bool straight = Run(present, 1, 4) || Run(present, 2, 4) || Run(present, 3, 4);
    return straight ? SmallStraightPoints : 0;
}

// Five faces in a row, either 1-5 or 2-6. With five dice this needs all five to differ, so any
// repeated face fails.
std::int32_t LargeStraight(const Dice5& dice) {
    auto present = Faces(dice);
    return Run(present, 1, 5) || Run(present, 2, 5) ? LargeStraightPoints : 0;
}

// ZorbaloPoints only when all five dice agree; otherwise nothing.
std::int32_t FiveOfAKind(const Dice5& dice) {
    return IsFiveOfAKind(dice) ? ZorbaloPoints : 0;
}

} // namespace

// Compares each of the ten pairs i < j once, so the count names the pattern without sorting: 1 for
// one pair, 2 for two pairs, 3 for three alike, 4 for a full house, 6 for four alike and 10 for
// five alike.
std::int32_t EqualPairs(const Dice5& dice) {
    std::int32_t pairs = 0;
    for (std::size_t i = 0; i < dice.size(); ++i)
        for (std::size_t j = i + 1; j < dice.size(); ++j)
            if (dice[i] == dice[j]) ++pairs;
    return pairs;
}

// Ten equal pairs means every pair of dice agrees, so all five show one face.
bool IsFiveOfAKind(const Dice5& dice) {
    return EqualPairs(dice) == 10;
}

// The game's name is a category too, and stays itself in every language: no translation has it.
constexpr TextKey GameName{"engine", "zorbalo"};
// The filled caption of the game's category, in parentheses like the other filled captions.
constexpr TextKey FilledGameName{"engine", "(zorbalo)"};

// clang-format off
const std::array<Category, CategoryCount> Categories{{
    {.Id = CategoryId::Ones,
     .StartCaption = ZORBALO_TEXT("engine", "1's"), .NewGameCaption = ZORBALO_TEXT("engine", "1's"), .FilledCaption = ZORBALO_TEXT("engine", "(1's)"),
     .SpokenName = ZORBALO_TEXT("engine", "ones"),
     .Hint = ZORBALO_TEXT("engine", "total just 1's"), .Upper = true, .ExtraBonus = true, .Score = Upper<1>},
    {.Id = CategoryId::Twos,
     .StartCaption = ZORBALO_TEXT("engine", "2's"), .NewGameCaption = ZORBALO_TEXT("engine", "2's"), .FilledCaption = ZORBALO_TEXT("engine", "(2's)"),
     .SpokenName = ZORBALO_TEXT("engine", "twos"),
     .Hint = ZORBALO_TEXT("engine", "total just 2's"), .Upper = true, .ExtraBonus = true, .Score = Upper<2>},
    {.Id = CategoryId::Threes,
     .StartCaption = ZORBALO_TEXT("engine", "3's"), .NewGameCaption = ZORBALO_TEXT("engine", "3's"), .FilledCaption = ZORBALO_TEXT("engine", "(3's)"),
     .SpokenName = ZORBALO_TEXT("engine", "threes"),
     .Hint = ZORBALO_TEXT("engine", "total just 3's"), .Upper = true, .ExtraBonus = true, .Score = Upper<3>},
    {.Id = CategoryId::Fours,
     .StartCaption = ZORBALO_TEXT("engine", "4's"), .NewGameCaption = ZORBALO_TEXT("engine", "4's"), .FilledCaption = ZORBALO_TEXT("engine", "(4's)"),
     .SpokenName = ZORBALO_TEXT("engine", "fours"),
     .Hint = ZORBALO_TEXT("engine", "total just 4's"), .Upper = true, .ExtraBonus = true, .Score = Upper<4>},
    {.Id = CategoryId::Fives,
     .StartCaption = ZORBALO_TEXT("engine", "5's"), .NewGameCaption = ZORBALO_TEXT("engine", "5's"), .FilledCaption = ZORBALO_TEXT("engine", "(5's)"),
     .SpokenName = ZORBALO_TEXT("engine", "fives"),
     .Hint = ZORBALO_TEXT("engine", "total just 5's"), .Upper = true, .ExtraBonus = true, .Score = Upper<5>},
    {.Id = CategoryId::Sixes,
     .StartCaption = ZORBALO_TEXT("engine", "6's"), .NewGameCaption = ZORBALO_TEXT("engine", "6's"), .FilledCaption = ZORBALO_TEXT("engine", "(6's)"),
     .SpokenName = ZORBALO_TEXT("engine", "sixes"),
     .Hint = ZORBALO_TEXT("engine", "total just 6's"), .Upper = true, .ExtraBonus = true, .Score = Upper<6>},
    {.Id = CategoryId::ThreeOfAKind,
     .StartCaption = ZORBALO_TEXT("engine", "3 of a kind"), .NewGameCaption = ZORBALO_TEXT("engine", "3 of a kind"), .FilledCaption = ZORBALO_TEXT("engine", "(3 of a kind)"),
     .SpokenName = ZORBALO_TEXT("engine", "three of a kind"),
     .Hint = ZORBALO_TEXT("engine", "total all dices"), .Upper = false, .ExtraBonus = true, .Score = ThreeOfAKind},
    {.Id = CategoryId::FourOfAKind,
     .StartCaption = ZORBALO_TEXT("engine", "4 of a kind"), .NewGameCaption = ZORBALO_TEXT("engine", "4 of a kind"), .FilledCaption = ZORBALO_TEXT("engine", "(4 of a kind)"),
     .SpokenName = ZORBALO_TEXT("engine", "four of a kind"),
     .Hint = ZORBALO_TEXT("engine", "total all dices"), .Upper = false, .ExtraBonus = true, .Score = FourOfAKind},
    {.Id = CategoryId::FullHouse,
     .StartCaption = ZORBALO_TEXT("engine", "full house"), .NewGameCaption = ZORBALO_TEXT("engine", "full House"), .FilledCaption = ZORBALO_TEXT("engine", "(full house)"),
     .SpokenName = ZORBALO_TEXT("engine", "full house"),
     .Hint = ZORBALO_TEXT("engine", "25 points"), .Upper = false, .ExtraBonus = false, .Score = FullHouse},
    {.Id = CategoryId::SmallStraight,
     .StartCaption = ZORBALO_TEXT("engine", "small straight"), .NewGameCaption = ZORBALO_TEXT("engine", "small straight"), .FilledCaption = ZORBALO_TEXT("engine", "(small straight)"),
     .SpokenName = ZORBALO_TEXT("engine", "small straight"),
     .Hint = ZORBALO_TEXT("engine", "30 points"), .Upper = false, .ExtraBonus = false, .Score = SmallStraight},
    {.Id = CategoryId::LargeStraight,
     .StartCaption = ZORBALO_TEXT("engine", "large straight"), .NewGameCaption = ZORBALO_TEXT("engine", "large straight"), .FilledCaption = ZORBALO_TEXT("engine", "(large straight)"),
     .SpokenName = ZORBALO_TEXT("engine", "large straight"),
     .Hint = ZORBALO_TEXT("engine", "40 points"), .Upper = false, .ExtraBonus = false, .Score = LargeStraight},
    {.Id = CategoryId::Zorbalo,
     .StartCaption = GameName, .NewGameCaption = GameName, .FilledCaption = FilledGameName,
     .SpokenName = GameName,
     .Hint = ZORBALO_TEXT("engine", "50 points"), .Upper = false, .ExtraBonus = false, .Score = FiveOfAKind},
    {.Id = CategoryId::Chance,
     .StartCaption = ZORBALO_TEXT("engine", "chance"), .NewGameCaption = ZORBALO_TEXT("engine", "chance"), .FilledCaption = ZORBALO_TEXT("engine", "(chance)"),
     .SpokenName = ZORBALO_TEXT("engine", "chance"),
     .Hint = ZORBALO_TEXT("engine", "total all dices"), .Upper = false, .ExtraBonus = true, .Score = Sum},
}};
// clang-format on

} // namespace zorbalo
