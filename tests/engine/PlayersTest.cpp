// SPDX-License-Identifier: GPL-3.0-or-later
// A game at a table: the turn passing after each entry, the end when every card is full, the
// ranking, undo across a change of player, and the board showing whose card it is.
#include "GameFixture.h"
#include "tests/support/CaseName.h"

#include <functional>
#include <random>
#include <stdexcept>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// 62 = 16 in the upper rows (1+2+3+4+6), 16 in chance and 30 for the small straight.
const Dice5 Straight{1, 2, 3, 4, 6}; // 62 points over a whole card
// 34 = 17 in the upper rows (2+2+3+4+6) and 17 in chance; no straight.
const Dice5 Pair{2, 2, 3, 4, 6};     // 34 points over a whole card
// The box a refused undo must show.
const DialogCall NotPossible{"information", "undo not possible!", "Informationen"};

// The turns and the ends, as a window following the game would hear them.
class TableLog : public GameEvents {
public:
    // before.Current is the seat that moved; the turn has not passed yet when this is heard, so
    // both numbers match.
    void Entered(const Game& game, CategoryId, const GameState& before) override {
        Lines.push_back("entered by " + std::to_string(before.Current) + ", current " +
                        std::to_string(game.State().Current));
    }
    void Undone(const Game& game, CategoryId) override {
        Lines.push_back("undone, current " + std::to_string(game.State().Current));
    }
    // from is the seat whose turn just ended.
    void TurnPassed(const Game& game, std::size_t from) override {
        Lines.push_back("turn " + std::to_string(from) + " -> " +
                        std::to_string(game.State().Current));
    }
    void GameEnded(const Game&) override { Lines.push_back("ended"); }
    std::vector<std::string> Lines;
};

class PlayersTest : public GameFixture {
public:
    void SetUp() override {
        // Three seats, the third a computer; the loaded pictures are cleared.
        G.NewGame({{"Ann", false, ""}, {"Bea", false, ""}, {"Cid", true, "perfect"}});
        Pictures.Loaded.clear();
    }
    void Turn(const Dice5& dice, CategoryId c) { GameFixture::Turn(dice, c); }
    void Throw(std::initializer_list<std::int32_t> faces) { GameFixture::Throw(faces); }
    // Every seat fills its card in the table's order, each with its own dice, until the
    // given number of entries in all.
    void Play(int entries, const std::vector<Dice5>& dice) {
        for (int k = 0; k < entries; ++k) {
            const auto seat = S().Current;
            Turn(dice[seat],
                 Categories[static_cast<std::size_t>(S().Card().Counters.FilledCount)].Id);
        }
    }
    std::vector<std::int32_t> Filled() const {
        std::vector<std::int32_t> filled;
        for (const auto& card : S().Cards)
            filled.push_back(card.Counters.FilledCount);
        return filled;
    }
    Game& Played() { return G; }
    FakePorts& Fakes() { return *this; }
};

TEST_F(PlayersTest, TheTurnPassesInOrderAfterEveryEntry) {
    TableLog log;
    G.Follow(log);
    EXPECT_EQ(S().Current, 0u);
    // Four threes and a five are no full house, so 0 is entered.
    Turn({3, 3, 3, 3, 5}, C::FullHouse); // Ann: no full house
    EXPECT_EQ(S().Current, 1u);
    // Holds the two sixes and rethrows the other three; three more sixes give 30 in Sixes.
    Throw({6, 6, 1, 2, 3});
    G.ToggleHold(1);
    G.ToggleHold(2);
    Throw({6, 6, 6});
    G.Enter(C::Sixes); // Bea
    EXPECT_EQ(S().Current, 2u);
    Turn({2, 2, 2, 5, 5}, C::FullHouse);     // Cid: his own full house is open
    EXPECT_EQ(S().Current, 0u);              // wraps
    Turn({1, 2, 3, 4, 5}, C::LargeStraight); // Ann
    EXPECT_EQ(S().Current, 1u);

    EXPECT_EQ(S().Cards[0].PointsOf(C::FullHouse), 0);
    EXPECT_EQ(S().Cards[0].PointsOf(C::LargeStraight), 40);
    EXPECT_EQ(S().Cards[0].Counters.FilledCount, 2);
    EXPECT_EQ(S().Cards[0].Counters.TotalScore, 40);
    EXPECT_EQ(S().Cards[1].PointsOf(C::Sixes), 30);
    EXPECT_EQ(S().Cards[1].Counters.TotalScore, 30);
    EXPECT_EQ(S().Cards[2].PointsOf(C::FullHouse), 25);
    EXPECT_FALSE(S().Cards[2].IsFilled(C::LargeStraight));
    // Each new turn begins with a cleared tray, the holds let go.
    EXPECT_EQ(S().Turn.ThrowCount, 0);
    // Every hold is released.
    EXPECT_EQ(S().Turn.Held, (std::array<bool, 5>{}));
    EXPECT_FALSE(S().Turn.ThrowLocked);
    EXPECT_EQ(DieFiles(), std::vector<std::string>(5, "black.bmp"));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"entered by 0, current 0", "turn 0 -> 1",
                                                   "entered by 1, current 1", "turn 1 -> 2",
                                                   "entered by 2, current 2", "turn 2 -> 0",
                                                   "entered by 0, current 0", "turn 0 -> 1"}));
}

TEST_F(PlayersTest, EndsOnceAfterTheLastCardIsFullAndNotBefore) {
    TableLog log;
    // 36 entries leave each seat with 12, before following.
    Play(3 * CategoryCount - 3, {Straight, Pair, Straight});
    G.Follow(log);

    // Seat 0's card is full, yet the game goes on and the turn passes to seat 1.
    Play(1, {Straight, Pair, Straight}); // Ann's card is full: Bea and Cid still play
    EXPECT_EQ(Filled(), (std::vector<std::int32_t>{13, 12, 12}));
    EXPECT_EQ(S().Current, 1u);
    EXPECT_TRUE(G.IsUnderWay());
    Play(1, {Straight, Pair, Straight});
    EXPECT_EQ(S().Current, 2u);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"entered by 0, current 0", "turn 0 -> 1",
                                                   "entered by 1, current 1", "turn 1 -> 2"}));

    log.Lines.clear();
    Play(1, {Straight, Pair, Straight});
    // The last card's entry passes no turn; the end follows it.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"entered by 2, current 2", "ended"}));
    EXPECT_EQ(Filled(), (std::vector<std::int32_t>{13, 13, 13}));
    EXPECT_FALSE(G.IsUnderWay());
    EXPECT_FALSE(S().UndoAllowed);
    // The end is the windows' to show: no solo box, no highscore window.
    EXPECT_TRUE(Dialogs.Calls.empty());
    EXPECT_TRUE(Windows.Shown.empty());
    // Seats 0 and 2 tie on 62 and share rank 1; seat 1 is third, as the shared place takes up rank
    // 2.
    EXPECT_EQ(G.Ranking(), (std::vector<Standing>{{0, 62, 1}, {2, 62, 1}, {1, 34, 3}}));

    // The throw after the end begins the next game at the same table.
    G.Throw();
    EXPECT_EQ(Filled(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(S().Current, 0u);
    EXPECT_EQ(S().Seats, (std::vector<Seat>{
                             {"Ann", false, ""}, {"Bea", false, ""}, {"Cid", true, "perfect"}}));
}

TEST_F(PlayersTest, FinishedRecordsEachSeatsCard) {
    Play(3 * CategoryCount, {Straight, Pair, Straight});
    // Finished(time, seat) records one seat's card; a seat past the last throws std::out_of_range.
    const auto bea = G.Finished(1234, 1);
    EXPECT_EQ(bea.EndedAt, 1234);
    EXPECT_EQ(bea.FinalScore, 34);
    EXPECT_EQ(bea.Points, S().Cards[1].Points);
    EXPECT_EQ(bea.UpperBonus, 0);
    EXPECT_EQ(G.Finished(1234, 0).FinalScore, 62);
    // Without a seat, the record is for the last seat that moved.
    EXPECT_EQ(G.Finished(1234).FinalScore, 62); // the last mover's, Cid's
    EXPECT_THROW(G.Finished(1234, 3), std::out_of_range);
}

// Ann 34, Bea 62, Cid (a computer) 62: the humans' games and who may enter the highscores.
TEST_F(PlayersTest, TheEndGivesEachHumansGameAndTheHighscoreCandidates) {
    // Seat 0 plays Pair (34), seats 1 and 2 Straight (62); 38 entries leave only the computer's
    // last one open.
    Play(3 * CategoryCount - 1, {Pair, Straight, Straight});
    EXPECT_TRUE(G.FinishedTableGames(1234).empty()); // under way
    EXPECT_TRUE(G.HighscoreCandidates().empty());
    // At a table the solo record stays empty, before the end and after it.
    EXPECT_FALSE(G.FinishedSoloGame(1234)); // a table's games are recorded at its end
    Play(1, {Pair, Straight, Straight});
    const auto games = G.FinishedTableGames(1234);
    ASSERT_EQ(games.size(), 2u);
    // Only human seats get a game; each lists the other seats as opponents, the computer marked as
    // such.
    EXPECT_EQ(games[0].first, 0u);
    EXPECT_EQ(games[0].second.Rank, 3);
    EXPECT_EQ(games[0].second.Players, 3);
    EXPECT_EQ(games[0].second.Opponents,
              (std::vector<store::Opponent>{{false, "", 62}, {true, "perfect", 62}}));
    EXPECT_EQ(games[1].first, 1u);
    EXPECT_EQ(games[1].second.Rank, 1);
    // Only humans are candidates, in ranking order, each keeping its shared rank.
    EXPECT_EQ(G.HighscoreCandidates(),
              (std::vector<Standing>{{1, 62, 1}, {0, 34, 3}})); // Cid shares first place
    EXPECT_FALSE(G.FinishedSoloGame(1234));
}

struct RankingCase {
    std::string Name;
    std::vector<std::int32_t> Totals; // by seat
    std::vector<Standing> Expected;
};

// Lets gtest print a row by its name alone.
void PrintTo(const RankingCase& row, std::ostream* out) {
    *out << row.Name;
}

class RankingTest : public ::testing::TestWithParam<RankingCase> {};

// Each card carries only a total, which is all Ranking is given to work on.
TEST_P(RankingTest, OrdersTheSeatsByTotal) {
    std::vector<Scorecard> cards;
    for (auto total : GetParam().Totals) {
        Scorecard card;
        card.Counters.TotalScore = total;
        cards.push_back(card);
    }
    EXPECT_EQ(Ranking(cards), GetParam().Expected);
}

// Tied totals share a rank and the next rank skips past them, e.g. {200, 150, 200} ranks 1, 1, 3;
// ties keep the seats' order.
INSTANTIATE_TEST_SUITE_P(
    Table, RankingTest,
    ::testing::Values(
        RankingCase{"Solo", {180}, {{0, 180, 1}}},
        RankingCase{"AllDifferent", {120, 250, 90}, {{1, 250, 1}, {0, 120, 2}, {2, 90, 3}}},
        RankingCase{
            "TieForFirstSkipsSecond", {200, 150, 200}, {{0, 200, 1}, {2, 200, 1}, {1, 150, 3}}},
        RankingCase{
            "TieForSecond", {90, 300, 90, 10}, {{1, 300, 1}, {0, 90, 2}, {2, 90, 2}, {3, 10, 4}}},
        RankingCase{"AllEqualKeepTheSeatsOrder",
                    {0, 0, 0, 0, 0, 0},
                    {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1}}},
        RankingCase{"TwoTies", {50, 70, 50, 70}, {{1, 70, 1}, {3, 70, 1}, {0, 50, 3}, {2, 50, 3}}}),
    CaseName{});

struct UndoCase {
    std::string Name;
    // Steps end with the last chance for the undo to apply.
    std::function<void(PlayersTest&)> Steps; // ends with the undo's chance
    bool Undone;
    std::size_t Current; // whose turn after the undo
};

void PrintTo(const UndoCase& row, std::ostream* out) {
    *out << row.Name;
}

class PlayersUndoTest : public PlayersTest, public ::testing::WithParamInterface<UndoCase> {};

// A refused undo leaves the state equal and adds one "undo not possible!" box; an accepted one
// takes one entry off the mover's card, adds no box, and relocks the throw over the kept dice.
TEST_P(PlayersUndoTest, TakesBackAHumansEntryUntilTheNextThrow) {
    const auto& row = GetParam();
    row.Steps(*this);
    const auto before = S();
    const auto calls = Dialogs.Calls.size();
    G.Undo();
    EXPECT_EQ(S().Current, row.Current);
    EXPECT_FALSE(S().UndoAllowed);
    if (!row.Undone) {
        EXPECT_EQ(S(), before);
        ASSERT_EQ(Dialogs.Calls.size(), calls + 1);
        EXPECT_EQ(Dialogs.Calls.back(), NotPossible);
    } else {
        EXPECT_EQ(Dialogs.Calls.size(), calls);
        EXPECT_EQ(S().Card().Counters.FilledCount,
                  before.Cards[row.Current].Counters.FilledCount - 1);
        EXPECT_TRUE(S().Turn.ThrowLocked); // only an entry may follow
        EXPECT_GT(S().Turn.ThrowCount, 0);
    }
}

const UndoCase UndoCases[] = {
    {"AfterTheTurnPassedGivesItBack",
     [](PlayersTest& t) {
         // Seat 0's entry passed the turn; the undo gives it back to seat 0.
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
     },
     true, 0},
    {"TheLastHumanBeforeTheComputer",
     [](PlayersTest& t) {
         // Seat 1 is the last human before the computer's seat; undoing its entry brings the turn
         // back from seat 2.
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
     },
     true, 1},
    {"RefusedAfterTheNextPlayersFirstThrow",
     [](PlayersTest& t) {
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
         // Once seat 1 has thrown, seat 0's entry is kept.
         t.Throw({5, 5, 5, 5, 5});
     },
     false, 1},
    {"RefusedForAComputersEntry",
     [](PlayersTest& t) {
         // The computer's entry passes the turn to seat 0 and cannot be taken back.
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
         t.Throw({6, 6, 6, 2, 2});
         t.Played().Enter(C::FullHouse); // Cid, a computer
     },
     false, 0},
    {"RefusedAfterTheEnd",
     [](PlayersTest& t) {
         // After the last entry of the last card no undo applies; the current seat stays 2.
         t.Play(3 * CategoryCount, {Straight, Pair, Straight});
     },
     false, 2},
    {"OnlyOnceAcrossTheChange",
     [](PlayersTest& t) {
         t.Turn({1, 2, 3, 4, 6}, C::Chance);
         t.Turn({1, 2, 3, 4, 6}, C::Ones);
         // The first undo takes back seat 1's entry; a second one is refused.
         t.Played().Undo(); // Bea's back, Ann's stays entered
     },
     false, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayersUndoTest, ::testing::ValuesIn(UndoCases), CaseName{});

TEST_F(PlayersTest, UndoAcrossTheChangeRestoresTheMoversTurnAndTheBoard) {
    Throw({6, 6, 6, 2, 2});
    const auto before = S();
    G.Enter(C::FullHouse);
    ASSERT_EQ(S().Current, 1u);
    ASSERT_EQ(B().CurrentPlayer, "Bea");
    // The board already shows the next seat's card, on which full house is open.
    EXPECT_EQ(B().Cell(C::FullHouse), "--"); // Bea's card
    TableLog log;
    G.Follow(log);

    G.Undo();
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"undone, current 0", "turn 1 -> 0"}));
    // The state is as it was before the entry, except that the throw is now locked.
    EXPECT_EQ(S(), [&] {
        auto expected = before;
        expected.Turn.ThrowLocked = true;
        return expected;
    }());
    EXPECT_EQ(B().CurrentPlayer, "Ann");
    EXPECT_EQ(B().Cell(C::FullHouse), "--");
    // The mover's dice come back with their pictures.
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf6.bmp", "wurf6.bmp", "wurf6.bmp",
                                                    "wurf2.bmp", "wurf2.bmp"}));
    EXPECT_FALSE(B().ThrowButtonEnabled);

    // The kept dice 6, 6, 6, 2, 2 sum to 22 as three of a kind.
    G.Enter(C::ThreeOfAKind); // the same dice, elsewhere; the turn passes again
    EXPECT_EQ(S().Cards[0].PointsOf(C::ThreeOfAKind), 22);
    EXPECT_EQ(S().Current, 1u);
    EXPECT_TRUE(B().ThrowButtonEnabled);
}

TEST_F(PlayersTest, TheBoardShowsTheCurrentCardAndWhoseTurnItIs) {
    EXPECT_EQ(B().CurrentPlayer, "Ann");
    EXPECT_EQ(B().PlayerCount, 3u);
    // Four fives score 20 on seat 0's card; the board then turns to seat 1's card, where fives are
    // open.
    Turn({5, 5, 5, 5, 1}, C::Fives);
    EXPECT_EQ(B().CurrentPlayer, "Bea");
    EXPECT_EQ(B().Cell(C::Fives), "--");
    EXPECT_TRUE(B().Button(C::Fives).Enabled);
    Turn({1, 1, 2, 3, 4}, C::Ones);
    EXPECT_EQ(B().CurrentPlayer, "Cid");
    Turn({6, 6, 6, 6, 6}, C::Zorbalo);
    EXPECT_EQ(B().CurrentPlayer, "Ann");
    EXPECT_EQ(B().Cell(C::Fives), "20");
    EXPECT_FALSE(B().Button(C::Fives).Enabled);
    EXPECT_EQ(B().Cell(C::Ones), "--");
    EXPECT_EQ(B().Cell(C::Zorbalo), "--");
    EXPECT_EQ(B().TotalCell, "20");

    // NewGame without seats makes a solo game with an unnamed seat and a default state.
    G.NewGame();
    EXPECT_EQ(B().CurrentPlayer, "");
    EXPECT_EQ(B().PlayerCount, 1u);
    EXPECT_EQ(S(), GameState{});
}

// A solo game passes no turn: 13 entries, then the end, with the box and the highscore window a
// table's end lacks.
TEST_F(PlayersTest, SoloNeverPassesTheTurn) {
    G.NewGame();
    TableLog log;
    G.Follow(log);
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
    G.ReadHighscoresAtStartUp();
    Play(CategoryCount, {Straight});
    std::vector<std::string> heard(CategoryCount, "entered by 0, current 0");
    heard.push_back("ended");
    EXPECT_EQ(log.Lines, heard);
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"message", "You achieved 62 points!", "Congratulation"}}));
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"});
}

// The counts of a card as its points make them.
void CheckCard(const Scorecard& card) {
    std::int32_t filled = 0, upperFilled = 0, upperSum = 0, sum = 0;
    for (const auto& category : Categories) {
        if (!card.IsFilled(category.Id)) continue;
        const auto points = card.PointsOf(category.Id);
        ++filled;
        sum += points;
        if (category.Upper) {
            ++upperFilled;
            upperSum += points;
        }
    }
    const auto& counters = card.Counters;
    EXPECT_EQ(counters.FilledCount, filled);
    EXPECT_EQ(counters.UpperFilledCount, upperFilled);
    EXPECT_EQ(counters.UpperSum, upperSum);
    EXPECT_EQ(counters.UpperBonusGiven, upperSum >= UpperBonusThreshold);
    EXPECT_EQ(counters.TotalScore, sum + (counters.UpperBonusGiven ? UpperBonusPoints : 0) +
                                       ExtraZorbaloBonus * counters.ExtraZorbaloCount);
}

// Random games at tables of every size, with undos across the change of player: every card
// stays consistent, and the seats before the current one have made one entry more.
TEST_F(PlayersTest, RandomTablesKeepTurnsAndCardsInStep) {
    // A fixed seed makes every run play the same games.
    std::mt19937 random{20261213};
    // chance(n) draws uniformly from 0 to n - 1.
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto check = [&] {
        const auto& s = S();
        for (const auto& card : s.Cards)
            CheckCard(card);
        // Once every card is full, the turn rule no longer applies.
        if (s.AllCardsFull()) return;
        // Seats before the current one have made one entry more this round; the others have made
        // as many as the current seat.
        for (std::size_t seat = 0; seat < s.Cards.size(); ++seat)
            EXPECT_EQ(s.Cards[seat].Counters.FilledCount,
                      s.Card().Counters.FilledCount + (seat < s.Current ? 1 : 0))
                << "seat " << seat << " of " << s.Cards.size();
    };
    for (int game = 0; game < 60 && !HasFailure(); ++game) {
        // Tables of 2 to 6 seats in turn, each seat a computer one time in three.
        std::vector<Seat> seats(static_cast<std::size_t>(2 + game % 5));
        for (auto& seat : seats)
            seat.Computer = chance(3) == 0;
        G.NewGame(seats);
        while (!S().AllCardsFull() && !HasFailure()) {
            // One to three throws a turn, never more, so no throw is refused; a face is queued for
            // each free die only.
            for (int t = 1 + chance(3); t > 0; --t) {
                for (int die = 0; die < DiceCount; ++die)
                    if (!S().Turn.Held[static_cast<std::size_t>(die)]) Dice.Push({1 + chance(6)});
                G.Throw();
                for (int die = 1; die <= DiceCount; ++die)
                    if (chance(3) == 0) G.ToggleHold(die);
            }
            std::vector<CategoryId> open;
            for (const auto& category : Categories)
                if (!G.IsFilled(category.Id)) open.push_back(category.Id);
            // A random open category on the current card; G.IsFilled looks at that card.
            const auto pick = open[static_cast<std::size_t>(chance(static_cast<int>(open.size())))];
            const auto before = S();
            G.Enter(pick);
            check();
            // One entry in three is undone, never the last one of the game.
            if (chance(3) == 0 && !S().AllCardsFull()) {
                G.Undo();
                // A computer's entry stays; a human's comes back with the holds released and the
                // throw locked, and is then entered again so the game goes on.
                if (before.CurrentSeat().Computer) {
                    EXPECT_TRUE(S().Cards[before.Current].IsFilled(pick)); // refused
                } else {
                    auto expected = before;
                    expected.Turn.Held = {};
                    expected.Turn.ThrowLocked = true;
                    EXPECT_EQ(S(), expected);
                    G.Enter(pick);
                }
                check();
            }
        }
        EXPECT_FALSE(S().UndoAllowed);
    }
    // Each queued face was used by a throw.
    EXPECT_TRUE(Dice.Faces.empty());
}

TEST_F(PlayersTest, NewGameTakesOneToSixSeats) {
    Turn({1, 2, 3, 4, 6}, C::Chance);
    const auto before = S();
    // Seat counts outside 1 to 6 throw std::invalid_argument and leave the game as it was.
    EXPECT_THROW(G.NewGame(std::vector<Seat>{}), std::invalid_argument);
    EXPECT_THROW(G.NewGame(std::vector<Seat>(7)), std::invalid_argument);
    EXPECT_EQ(S(), before);

    G.NewGame(std::vector<Seat>(6));
    EXPECT_EQ(S().Cards.size(), 6u);
    G.NewGame({{"Ann", false, ""}});
    EXPECT_TRUE(S().Solo());
    EXPECT_EQ(B().CurrentPlayer, "Ann");
}

TEST_F(PlayersTest, RestartKeepsTheTableAndAsksWhileAGameIsUnderWay) {
    Turn({1, 2, 3, 4, 6}, C::Chance); // Ann's entry; Bea has not thrown yet
    // The game is under way, so the restart asks first; the answer yes clears every card and keeps
    // the three seats.
    Dialogs.Answers = {true};
    G.Restart();
    ASSERT_EQ(Dialogs.Calls.size(), 1u);
    EXPECT_EQ(Dialogs.Calls[0].Title, "RESTART");
    EXPECT_EQ(Filled(), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(S().Current, 0u);
    EXPECT_EQ(S().Seats.size(), 3u);
}

TEST_F(PlayersTest, ATableSavesToItsOwnFileAndASoloRecordSavedLaterLoadsSolo) {
    Turn({1, 2, 3, 4, 6}, C::Chance);
    // A table is saved to the table file only.
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls, (std::vector<DialogCall>{{"message", "game saved!", "SAVE"}}));
    EXPECT_FALSE(std::filesystem::exists(G.SaveFile()));
    EXPECT_TRUE(std::filesystem::exists(G.TableSaveFile()));

    // A solo game saved after it comes back as a solo game, after the question.
    G.NewGame();
    Turn({1, 2, 3, 4, 6}, C::Chance);
    G.SaveGame();
    G.NewGame({{"Ann", false, ""}, {"Bea", false, ""}});
    Turn({6, 6, 6, 6, 6}, C::Zorbalo);
    Dialogs.Answers = {true};
    G.LoadGame();
    EXPECT_TRUE(S().Solo());
    EXPECT_EQ(S().Seats, std::vector<Seat>{Seat{}});
    // Chance holds 1 + 2 + 3 + 4 + 6 = 16 from the solo game.
    EXPECT_EQ(S().Card().PointsOf(C::Chance), 16);
    EXPECT_FALSE(S().Card().IsFilled(C::Zorbalo));
}

} // namespace
} // namespace zorbalo::testing
