// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a game at a table to its own file, loading it back, refusing a damaged or unreachable
// one, and the load's choice between the table's file and the solo record.
#include "engine/SavedTable.h"

#include "GameFixture.h"
#include "engine/SavedGameCheck.h"
#include "store/SaveRecord.h"
#include "store/TableSave.h"
#include "tests/support/CaseName.h"

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// The three seats for the table tests; the third differs from the others in its last two fields,
// and the port test further down checks that its "perfect" survives the save.
const std::vector<Seat> Three{{"Ann", false, ""}, {"Bea", false, ""}, {"Cid", true, "perfect"}};
// The dialog calls after a save that worked, a load that worked and a refused file, compared whole
// against the fake dialog's record.
const DialogCall Saved{"message", "game saved!", "SAVE"};
const DialogCall Loaded{"message", "game loaded!", "LOAD"};
const DialogCall Damaged{"message", "saved game is damaged!", "ERROR"};

// Counts each Loaded event from a game it follows; the round trip expects exactly one per
// successful load.
class LoadCount : public GameEvents {
public:
    void Loaded(const Game&) override { ++Count; }
    int Count = 0;
};

class SavedTableTest : public GameFixture {
protected:
    void SetUp() override {
        // Every test here starts with a highscore file read, since reading at start-up throws when
        // the file is missing (see TurnTest), and some rows play a game to its end.
        Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
        G.ReadHighscoresAtStartUp();
    }
    // Each seat in order enters the same dice into its next open category.
    void Entries(int count) {
        // The category index is the current seat's filled count, so each seat fills Categories in
        // order; with three seats, Entries(4) has Ann, Bea and Cid fill the first category and Ann
        // the second, leaving Bea to play.
        for (int k = 0; k < count; ++k)
            Turn({2, 3, 3, 5, 6},
                 Categories[static_cast<std::size_t>(S().Card().Counters.FilledCount)].Id);
    }
    void Save() {
        // A save asks before replacing an existing table file, so a yes is queued only then;
        // queued answers that no question uses would stay behind for later calls.
        if (std::filesystem::exists(G.TableSaveFile())) Dialogs.Answers.push_back(true);
        G.SaveGame();
    }
    // Loads over another game under way, so that nothing of the saved one is left to find.
    void LoadOverAnotherGame() {
        // Two seats and one entry make this a game under way, so the load asks first and the
        // queued true answers it.
        G.NewGame({{"Zed", false, ""}, {"Yul", false, ""}});
        Turn({6, 6, 6, 6, 6}, C::Zorbalo);
        // Cleared so the last call the test reads comes from the load itself.
        Dialogs.Calls.clear();
        Dialogs.Answers = {true};
        G.LoadGame();
        // Drops any answer the load did not use, so it cannot answer a later question.
        Dialogs.Answers.clear();
    }
    // As the state has it, where a save would lock a third throw.
    void WriteTable(const GameState& state) {
        auto record = TableRecordOf(state);
        // Sets the record's lock to the state's own flag, so a changed state such as a lock before
        // the first throw reaches the file as it is.
        record.ThrowLocked = state.Turn.ThrowLocked;
        // Written straight through the store, so neither the save's question nor any check on the
        // way out stands between the changed state and the file.
        store::WriteTableFile(G.TableSaveFile(), record);
    }
};

// Declared ahead so that RoundTrip's Play can take the fixture by reference.
class TableRoundTripTest;

struct RoundTrip {
    std::string Name;
    std::vector<Seat> Seats;
    std::function<void(TableRoundTripTest&)> Play;
};
// Gives gtest the row's name in place of its bytes when it prints a parameter.
void PrintTo(const RoundTrip& row, std::ostream* out) {
    *out << row.Name;
}

class TableRoundTripTest : public SavedTableTest, public ::testing::WithParamInterface<RoundTrip> {
public:
    // Public forwards of protected fixture members, so the row lambdas, which sit outside the
    // class, can play moves.
    void Entries(int count) { SavedTableTest::Entries(count); }
    void Throw(std::initializer_list<std::int32_t> faces) { SavedTableTest::Throw(faces); }
    void Hold(int die) { G.ToggleHold(die); }
    void Undo() { G.Undo(); }
};

std::vector<Seat> Seats(std::size_t count) {
    std::vector<Seat> seats;
    for (std::size_t i = 0; i < count; ++i)
        seats.push_back({"seat " + std::to_string(i + 1), i % 2 == 1, i % 2 == 1 ? "casual" : ""});
    return seats;
}

TEST_P(TableRoundTripTest, TheLoadGivesBackTheSavedTable) {
    LoadCount loads;
    G.Follow(loads);
    G.NewGame(GetParam().Seats);
    GetParam().Play(*this);
    // State and board are taken after the moves and before the save, so the load must rebuild
    // exactly these.
    auto expected = S();
    const Board board = B();
    Save();
    EXPECT_EQ(Dialogs.Calls.back(), Saved);
    LoadOverAnotherGame();

    EXPECT_EQ(Dialogs.Calls.back(), Loaded);
    EXPECT_EQ(loads.Count, 1);
    EXPECT_TRUE(G.LoadedFromSave());
    // A load leaves nothing to undo, so only this flag may differ from the state before the save.
    expected.UndoAllowed = false;
    EXPECT_EQ(S(), expected);
    EXPECT_EQ(B().PointsCells, board.PointsCells);
    EXPECT_EQ(B().CurrentPlayer, board.CurrentPlayer);
    EXPECT_EQ(B().PlayerCount, board.PlayerCount);
    // As the solo load: the throws made, also where an undo had left the counter blank.
    const auto throws = expected.Turn.ThrowCount;
    // Zero throws show "--", any other count shows the number and a dot, so three throws give
    // "3.".
    EXPECT_EQ(B().ThrowCounter, throws == 0 ? "--" : std::to_string(throws) + ".");
    EXPECT_EQ(B().ThrowButtonEnabled, board.ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, board.ThrowButtonGlyph.File);
    for (std::size_t i = 0; i < DiceCount; ++i)
        EXPECT_EQ(B().DiceImages[i].File, board.DiceImages[i].File) << "die " << i + 1;
    EXPECT_FALSE(B().StartPromptVisible);
    // SaveFile is the solo record's path; a table save only writes the table's file.
    EXPECT_FALSE(std::filesystem::exists(G.SaveFile())) << "a table never writes the record";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableRoundTripTest,
    ::testing::Values(RoundTrip{"TwoBeforeTheFirstThrow", Seats(2), [](TableRoundTripTest&) {}},
                      RoundTrip{"ThreeMidTurnWithHolds", Three,
                                [](TableRoundTripTest& table) {
                                    // With three seats, four entries leave Bea to play with one
                                    // category filled.
                                    table.Entries(4);
                                    table.Throw({1, 6, 2, 6, 3});
                                    table.Hold(2);
                                    table.Hold(4);
                                    // Only dice 1, 3 and 5 are free, so they take 5, 5 and 4 and
                                    // the dice read {5, 6, 5, 6, 4}.
                                    table.Throw({5, 5, 4});
                                }},
                      RoundTrip{"SixAfterTheThirdThrow", Seats(6),
                                [](TableRoundTripTest& table) {
                                    // Nine entries at six seats go round once and on to seat 3,
                                    // leaving seat 4 to play.
                                    table.Entries(9);
                                    table.Throw({1, 2, 3, 4, 5});
                                    table.Hold(5);
                                    table.Throw({1, 2, 3, 4});
                                    // The third throw locks the throw button, and that lock is
                                    // what the load must restore.
                                    table.Throw({6, 6, 6, 6});
                                }},
                      RoundTrip{"UndoGaveTheTurnBack", Three,
                                [](TableRoundTripTest& table) {
                                    table.Entries(2);
                                    // Undo takes back Bea's entry, so the turn is Bea's again with
                                    // undo allowed, which the load then turns off.
                                    table.Undo();
                                }},
                      RoundTrip{"AfterAnEntryTheLastFacesStay", Seats(4),
                                [](TableRoundTripTest& table) { table.Entries(5); }},
                      RoundTrip{
                          "TheGameIsOver", Seats(2),
                          [](TableRoundTripTest& table) { table.Entries(2 * CategoryCount); }}),
    CaseName{});

TEST_F(SavedTableTest, SavingAsksBeforeItReplacesTheTablesFileAndNeverWritesTheRecord) {
    G.NewGame(Three);
    Entries(1);
    // No table file exists yet, so the first save does not ask.
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{Saved});
    const auto first = Dir.Read(store::TableSaveFileName);

    Entries(1);
    Dialogs.Calls.clear();
    // No to the replace question leaves the file's bytes as they were.
    Dialogs.Answers = {false};
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"ask", "replace saved game?", "ATTENTION!"}}));
    EXPECT_EQ(Dir.Read(store::TableSaveFileName), first);

    Dialogs.Calls.clear();
    Dialogs.Answers = {true};
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"ask", "replace saved game?", "ATTENTION!"}, Saved}));
    // The second entry changed the table, so the answer yes writes different bytes.
    EXPECT_NE(Dir.Read(store::TableSaveFileName), first);
    // Only the highscore file and the table's file are in the directory: the solo record was never
    // written.
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"khighs.dat", "save-table.dat"}));
}

TEST_F(SavedTableTest, ASoloSaveNeitherAsksAboutNorTouchesTheTablesFile) {
    G.NewGame(Three);
    // A table file with no entries yet, written before the solo game begins.
    G.SaveGame();
    const auto table = Dir.Read(store::TableSaveFileName);
    // StartGame plays solo, which the load-choice test below shows as a single default seat.
    StartGame();
    Turn({1, 2, 3, 4, 6}, C::Chance);
    Dialogs.Calls.clear();
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{Saved});
    EXPECT_EQ(Dir.Read(store::TableSaveFileName), table);
    // The solo record has its fixed size, and the table's file keeps its bytes.
    EXPECT_EQ(Dir.Read(store::SaveFileName).size(), store::SaveRecordSize);
}

TEST_F(SavedTableTest, TheLoadAsksBeforeItEndsAGameUnderWay) {
    G.NewGame(Three);
    Entries(1);
    G.SaveGame();
    Entries(1);
    const auto before = S();
    Dialogs.Calls.clear();
    // No to the load question must leave the game under way untouched.
    Dialogs.Answers = {false};
    G.LoadGame();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{
                  {"ask", "The game under way will be lost.\rLoad the saved game?", "LOAD"}}));
    EXPECT_EQ(S(), before);
}

// The time each file was last written, in seconds before now; nothing for no file.
struct Ages {
    std::string Name;
    std::optional<int> Solo;
    std::optional<int> Table;
    // Which game the load is to give, or none.
    enum { NoGame, SoloGame, TableGame } Loads;
};
void PrintTo(const Ages& row, std::ostream* out) {
    *out << row.Name;
}

class LoadChoiceTest : public SavedTableTest, public ::testing::WithParamInterface<Ages> {};

TEST_P(LoadChoiceTest, TheLoadTakesTheFileWrittenLast) {
    const auto& ages = GetParam();
    // Each file's write time is set to now less its age, so the smaller age is the newer file.
    const auto now = std::filesystem::file_time_type::clock::now();
    if (ages.Solo) {
        StartGame();
        Turn({1, 2, 3, 4, 6}, C::Chance);
        G.SaveGame();
        std::filesystem::last_write_time(G.SaveFile(), now - std::chrono::seconds(*ages.Solo));
    }
    if (ages.Table) {
        G.NewGame(Three);
        Entries(1);
        G.SaveGame();
        std::filesystem::last_write_time(G.TableSaveFile(),
                                         now - std::chrono::seconds(*ages.Table));
    }
    // A fresh solo game has nothing entered, so the load does not ask before it replaces it.
    G.NewGame();
    Dialogs.Calls.clear();
    G.LoadGame();
    switch (ages.Loads) {
    case Ages::NoGame:
        EXPECT_EQ(Dialogs.Calls,
                  (std::vector<DialogCall>{{"message", "no saved game available!", "ERROR"}}));
        break;
    case Ages::SoloGame:
        EXPECT_EQ(Dialogs.Calls.back(), Loaded);
        EXPECT_EQ(S().Seats, std::vector<Seat>{Seat{}});
        // Chance takes the sum of 1, 2, 3, 4 and 6, which is 16.
        EXPECT_EQ(S().Card().PointsOf(C::Chance), 16);
        break;
    case Ages::TableGame:
        EXPECT_EQ(Dialogs.Calls.back(), Loaded);
        EXPECT_EQ(S().Seats, Three);
        // After Ann's single entry the table has Bea, seat index 1, to play.
        EXPECT_EQ(S().Current, 1u);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadChoiceTest,
                         ::testing::Values(Ages{"Neither", {}, {}, Ages::NoGame},
                                           Ages{"OnlySolo", 10, {}, Ages::SoloGame},
                                           Ages{"OnlyTable", {}, 10, Ages::TableGame},
                                           Ages{"TableNewer", 20, 10, Ages::TableGame},
                                           Ages{"SoloNewer", 10, 20, Ages::SoloGame},
                                           Ages{"SameTime", 10, 10, Ages::SoloGame}),
                         CaseName{});

TEST_F(SavedTableTest, ADamagedTablesFileIsRefusedAndTheSoloRecordIsNotTriedInstead) {
    StartGame();
    // Written first, so the table's file that follows is the newer.
    G.SaveGame(); // an older solo record
    G.NewGame(Three);
    Entries(1);
    G.SaveGame();
    auto bytes = Dir.Read(store::TableSaveFileName);
    // Flips one bit of the middle byte, which the load must see as damage.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    Dir.Write(store::TableSaveFileName, bytes);
    // Sets the table's file one second after the solo record, so by time the load picks the table.
    std::filesystem::last_write_time(G.TableSaveFile(),
                                     std::filesystem::last_write_time(G.SaveFile()) +
                                         std::chrono::seconds(1));
    const auto before = S();
    Dialogs.Calls.clear();
    G.LoadGame();
    // Only the damage message: the older solo record is not loaded in its place.
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{Damaged});
    EXPECT_EQ(S(), before);
}

// A table the file takes but no play can leave, changed from one after a single entry: Ann has
// entered, Bea is to throw, and the dice show Ann's faces.
struct Unreachable {
    std::string Name;
    std::function<void(GameState&)> Change;
};
void PrintTo(const Unreachable& row, std::ostream* out) {
    *out << row.Name;
}

class UnreachableTableTest : public SavedTableTest,
                             public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableTableTest, IsRefusedAsDamaged) {
    G.NewGame(Three);
    Entries(1);
    auto state = S();
    // The unchanged table must pass, so that the row's change alone is what makes the file
    // unreachable.
    ASSERT_TRUE(IsReachableTable(state));
    GetParam().Change(state);
    WriteTable(state);
    const auto before = S();
    Dialogs.Calls.clear();
    // The game here has an entry, yet no question comes before the damage message, so the file is
    // refused before the load asks about the game under way.
    G.LoadGame();
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{Damaged});
    EXPECT_EQ(S(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnreachableTableTest,
    ::testing::Values(
        Unreachable{"ATotalThatIsNotTheSum",
                    [](GameState& s) { s.Cards[0].Counters.TotalScore += 1; }},
        Unreachable{"PointsTheCategoryCannotScore",
                    [](GameState& s) {
                        // Five dice can give at most 5 in the ones, so 6 cannot be scored there
                        // even with the sums kept in step.
                        s.Cards[0].Points[0] = 6; // ones
                        s.Cards[0].Counters.UpperSum = 6;
                        s.Cards[0].Counters.TotalScore = 6;
                    }},
        Unreachable{"AnEntryOutOfTurn", [](GameState& s) { s.Cards[2] = s.Cards[0]; }},
        Unreachable{"TheTurnNotYetPassed", [](GameState& s) { s.Current = 0; }},
        Unreachable{"TheTurnAtAFullCardWhileOthersAreOpen",
                    [](GameState& s) {
                        // Bea's card is full with only chance scored, while Ann and Cid have one
                        // entry each and Bea is still to play.
                        for (auto& card : s.Cards)
                            card = s.Cards[0];
                        s.Cards[1].Points.fill(0);
                        s.Cards[1].Points[IndexOf(C::Chance)] = 5;
                        s.Cards[1].Counters = {
                            .TotalScore = 5, .UpperFilledCount = 6, .FilledCount = CategoryCount};
                    }},
        Unreachable{"AThrowAfterTheLastEntry",
                    [](GameState& s) {
                        // Every card is full, yet the current seat has a throw made.
                        for (auto& card : s.Cards) {
                            card.Points.fill(0);
                            card.Points[IndexOf(C::Chance)] = 5;
                            card.Counters = {.TotalScore = 5,
                                             .UpperFilledCount = 6,
                                             .FilledCount = CategoryCount};
                        }
                        s.Current = 2;
                        s.Turn.ThrowCount = 1;
                        s.Turn.Rolled.fill(true);
                    }},
        Unreachable{"AThrownDieWithoutAFace",
                    [](GameState& s) {
                        // One throw with every die rolled, yet die 5 has no face.
                        s.Turn.ThrowCount = 1;
                        s.Turn.Rolled.fill(true);
                        s.Turn.Dice[4] = 0;
                    }},
        Unreachable{"BlankDiceAfterAnEntry", [](GameState& s) { s.Turn.Dice = {}; }},
        Unreachable{"AHeldDieBeforeTheFirstThrow", [](GameState& s) { s.Turn.Held[1] = true; }},
        Unreachable{"ARolledDieBeforeTheFirstThrow", [](GameState& s) { s.Turn.Rolled[1] = true; }},
        Unreachable{"ALockBeforeTheFirstThrow", [](GameState& s) { s.Turn.ThrowLocked = true; }},
        Unreachable{"AThirdThrowLeftOpen",
                    [](GameState& s) {
                        // A third throw made but the throw left unlocked, where a played third
                        // throw locks it.
                        s.Turn.ThrowCount = 3;
                        s.Turn.Rolled.fill(true);
                    }}),
    CaseName{});

TEST(SavedTableFilesTest, TheTableReachesItsFileOnlyThroughThePort) {
    FakePorts fakes;
    MemoryFiles files;
    Ports ports = fakes.Ports();
    // Files go to memory in place of the disk, so the table save can be seen only as the port's
    // Table.
    ports.Files = &files;
    // The directory path does not exist, so any direct disk write would show at the last check.
    Game game{ports, "/nonexistent"};
    game.NewGame(Three);
    fakes.Dice.Push({2, 2, 3, 3, 3});
    game.Throw();
    game.SaveGame();
    ASSERT_TRUE(files.Table.has_value());
    EXPECT_FALSE(files.Saved.has_value());
    EXPECT_EQ(files.Table->Seats[2].Strength, "perfect");
    EXPECT_EQ(files.Table->ThrowCount, 1);

    // 2, 2, 3, 3, 3 is a full house; entering it passes play on, so the load has something to
    // undo.
    game.Enter(CategoryId::FullHouse);
    // The entry makes this a game under way, so the load asks and the answer yes lets it go on.
    fakes.Dialogs.Answers.push_back(true);
    game.LoadGame();
    // The load restores Ann to play with the one throw she had made before the save.
    EXPECT_EQ(game.State().Current, 0u);
    EXPECT_EQ(game.State().Turn.ThrowCount, 1);
    EXPECT_EQ(fakes.Dialogs.Calls.back(), Loaded);

    // A solo record written after it is the one the load takes.
    game.NewGame();
    game.SaveGame();
    game.NewGame(Three);
    // A table with nothing entered is not under way, so no answer is queued for this load.
    game.LoadGame();
    EXPECT_TRUE(game.State().Solo());
    EXPECT_FALSE(std::filesystem::exists("/nonexistent"));
}

} // namespace
} // namespace zorbalo::testing
