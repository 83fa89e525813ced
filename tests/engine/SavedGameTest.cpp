// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a game and rebuilding the board from the saved record.
#include "GameFixture.h"
#include "store/SaveRecord.h"

#include <climits>
#include <functional>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// Fixture whose setup reads a highscore list, with helpers to read, write and round-trip the save
// file.
class SavedGameTest : public GameFixture {
protected:
    void SetUp() override {
        Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
        G.ReadHighscoresAtStartUp();
    }
    // Decodes the save file; value() fails the test when the read yields no record.
    store::SaveRecord Saved() const { return store::ReadSaveFile(G.SaveFile()).value(); }
    // Yes is queued only for the prompts that will actually be asked: replace when a file exists,
    // load while a game is under way.
    void SaveAndLoad() {
        if (std::filesystem::exists(G.SaveFile())) Dialogs.Answers.push_back(true);
        G.SaveGame();
        if (G.IsUnderWay()) Dialogs.Answers.push_back(true);
        G.LoadGame();
    }
    // Writes the encoded record to save.dat, the file that loading reads.
    void WriteRecord(const store::SaveRecord& record) {
        auto bytes = store::EncodeSaveRecord(record);
        Dir.Write("save.dat", std::string(bytes.begin(), bytes.end()));
    }
    // A record of a card with nothing filled and no throw: -1 marks an empty cell and an unthrown
    // die, and the throw button is enabled. Tests alter it to build the cases they need.
    static store::SaveRecord EmptyRecord() {
        store::SaveRecord record;
        record.Points.fill(-1);
        record.Dice.fill(-1);
        record.ThrowEnabled = true;
        return record;
    }
};

// Saved before any game or throw, the dice are stored as -1; loading them shows five black dice
// and no start prompt.
TEST_F(SavedGameTest, BeforeTheFirstThrowTheDiceAreSavedAsMinusOne) {
    G.SaveGame();
    auto record = Saved();
    EXPECT_EQ(record.Dice, (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(record.Points,
              (std::array<std::int32_t, 13>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(record.ThrowEnabled);
    EXPECT_EQ(Dialogs.Calls, (std::vector<DialogCall>{{"message", "game saved!", "SAVE"}}));
    G.LoadGame();
    EXPECT_EQ(DieFiles(), std::vector<std::string>(5, "black.bmp"));
    EXPECT_FALSE(B().StartPromptVisible);
}

// A loaded game shows numbers in the score row rather than blanks: total 0, no extra bonuses, 63
// points still needed, and no throw counted yet.
TEST_F(SavedGameTest, AGameJustStartedLoadsWithNumbersInTheScoreRow) {
    StartGame();
    SaveAndLoad();
    EXPECT_EQ(B().TotalCell, "0");
    EXPECT_EQ(B().ExtraBonusCell, "0x");
    EXPECT_EQ(B().BonusCell, "(need 63P.)");
    EXPECT_EQ(B().ThrowCounter, "--");
    EXPECT_EQ(Dialogs.Calls.back(), (DialogCall{"message", "game loaded!", "LOAD"}));
}

TEST_F(SavedGameTest, AfterTheThirdThrowTheButtonStaysLockedAndHoldsAreReleased) {
    StartGame();
    Turn({2, 2, 2, 2, 2}, C::Zorbalo);
    Turn({1, 2, 3, 4, 4}, C::SmallStraight);
    Throw({1, 2, 3, 4, 5});
    Throw({6, 6, 6, 6, 6});
    G.ToggleHold(2);
    // Die 2 is held, so only four faces are thrown and it keeps the 6 from the second throw; the
    // dice files below show it among the fives.
    Throw({5, 5, 5, 5});
    const auto before = S();
    SaveAndLoad();

    auto expected = before;
    // After the load only the holds differ; the third throw keeps the button locked.
    expected.Turn.Held = {};
    EXPECT_EQ(S(), expected);
    EXPECT_FALSE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "schloss.bmp");
    EXPECT_EQ(B().ThrowCounter, "3.");
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf5.bmp", "wurf6.bmp", "wurf5.bmp",
                                                    "wurf5.bmp", "wurf5.bmp"}));
    // A filled category's button is disabled, struck out, black and captioned in parentheses.
    const auto& straight = B().Button(C::SmallStraight);
    EXPECT_EQ(straight.Caption, "(small straight)");
    EXPECT_FALSE(straight.Enabled);
    EXPECT_TRUE(straight.StrikeOut);
    EXPECT_EQ(straight.Color, Black);
    EXPECT_EQ(B().Cell(C::SmallStraight), "30");
    EXPECT_EQ(B().Cell(C::Zorbalo), "50");
    EXPECT_EQ(B().Cell(C::Chance), "--");
    EXPECT_TRUE(B().Button(C::Chance).Enabled);

    Dialogs.Calls.clear();
    // The loaded game offers no undo, although a throw was made before saving.
    G.Undo();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"information", "undo not possible!", "Informationen"}}));
}

TEST_F(SavedGameTest, UpperBonusTextIsRebuiltFromTheSums) {
    struct Row {
        const char* Name;
        std::array<std::int32_t, 6> Upper;
        std::string BonusCell;
    };
    // Worked sums: 3+6+9+12+15+18 = 63 reaches the bonus; 2+6+9+12+15+18 = 62 with all six filled
    // gets none; 1+15+24 = 40 with three open needs 63-40 = 23.
    for (const auto& row : {Row{"bonus reached", {3, 6, 9, 12, 15, 18}, "+ 35 points"},
                            Row{"all six below", {2, 6, 9, 12, 15, 18}, "no bonus"},
                            Row{"still open", {1, -1, -1, -1, 15, 24}, "(need 23P.)"}}) {
        SCOPED_TRACE(row.Name);
        auto record = EmptyRecord();
        for (std::size_t i = 0; i < row.Upper.size(); ++i) {
            record.Points[i] = row.Upper[i];
            // A -1 cell stays empty and adds nothing to the sum or the filled counts.
            if (row.Upper[i] < 0) continue;
            record.Counters.UpperSum += row.Upper[i];
            ++record.Counters.UpperFilledCount;
        }
        // The counters are set to agree with the cells so that the record is not refused as
        // damaged.
        record.Counters.FilledCount = record.Counters.UpperFilledCount;
        record.Counters.UpperBonusGiven = record.Counters.UpperSum >= 63;
        record.Counters.TotalScore =
            record.Counters.UpperSum + (record.Counters.UpperBonusGiven ? 35 : 0);
        WriteRecord(record);
        if (G.IsUnderWay()) Dialogs.Answers.push_back(true);
        G.LoadGame();
        EXPECT_EQ(B().BonusCell, row.BonusCell);
    }
}

// With a file already there, saving asks first; No leaves the old bytes, and Yes writes a full
// record of SaveRecordSize bytes.
TEST_F(SavedGameTest, ReplacingAskesFirstAndNoKeepsTheOldFile) {
    Dir.Write("save.dat", "old game");
    Dialogs.Answers = {false};
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"ask", "replace saved game?", "ATTENTION!"}}));
    EXPECT_EQ(Dir.Read("save.dat"), "old game");

    Dialogs.Calls.clear();
    Dialogs.Answers = {true};
    G.SaveGame();
    EXPECT_EQ(Dialogs.Calls.back(), (DialogCall{"message", "game saved!", "SAVE"}));
    EXPECT_EQ(Dir.Read("save.dat").size(), store::SaveRecordSize);
}

// Both no file and a file of 103 bytes count as no saved game, and the state and board stay
// exactly as they were.
TEST_F(SavedGameTest, AMissingOrShortFileLeavesTheBoardAlone) {
    StartGame();
    Turn({1, 2, 3, 4, 5}, C::Chance);
    Throw({6, 6, 6, 6, 6});
    const auto state = S();
    const auto board = B();
    for (const std::string& bytes : {std::string(), std::string(103, '\0')}) {
        std::filesystem::remove(G.SaveFile());
        if (!bytes.empty()) Dir.Write("save.dat", bytes);
        Dialogs.Calls.clear();
        G.LoadGame();
        EXPECT_EQ(Dialogs.Calls,
                  (std::vector<DialogCall>{{"message", "no saved game available!", "ERROR"}}));
        EXPECT_EQ(S(), state);
        EXPECT_EQ(B(), board);
    }
}

// Bytes after the first 104 are ignored; the record holds only 27 in chance, so the total comes
// back as 27.
TEST_F(SavedGameTest, ALongerFileLoadsFromItsFirst104Bytes) {
    auto record = EmptyRecord();
    record.Points[IndexOf(C::Chance)] = 27;
    record.Counters.FilledCount = 1;
    record.Counters.TotalScore = 27;
    auto bytes = store::EncodeSaveRecord(record);
    Dir.Write("save.dat", std::string(bytes.begin(), bytes.end()) + "trailing bytes");
    G.LoadGame();
    EXPECT_EQ(S().Card().Counters.TotalScore, 27);
    EXPECT_EQ(B().TotalCell, "27");
}

// Records that no game writes: each is refused and the game goes on as it was.
TEST_F(SavedGameTest, ADamagedRecordIsRefused) {
    struct Row {
        const char* Name;
        std::function<void(store::SaveRecord&)> Damage;
    };
    // Sets the throw count and the faces together, as one damage.
    auto threw = [](std::int32_t count, Dice5 dice) {
        return [=](store::SaveRecord& r) {
            r.ThrowCount = count;
            r.Dice = dice;
        };
    };
    const Row rows[] = {
        {"throw count 0 with faces", threw(0, {1, 2, 3, 4, 5})},
        {"throw count 4", threw(4, {1, 2, 3, 4, 5})},
        {"throw count -4", threw(-4, {1, 2, 3, 4, 5})},
        {"throw count INT_MAX", threw(INT_MAX, {1, 1, 1, 1, 1})},
        {"a fourth throw open", threw(3, {1, 2, 3, 4, 5})}, // the record leaves the button open
        {"a face of 9", threw(1, {1, 9, 2, 3, 4})},
        {"a face of 0", threw(2, {0, 1, 2, 3, 4})},
        {"no faces after a throw", threw(1, {-1, -1, -1, -1, -1})},
        {"7 in the ones",
         [](auto& r) {
             // The counters agree with the cell, so the only fault is a value that cannot score in
             // the ones.
             r.Points[0] = 7, r.Counters.FilledCount = 1, r.Counters.UpperFilledCount = 1,
             r.Counters.UpperSum = 7, r.Counters.TotalScore = 7;
         }},
        {"4 in the twos's cell",
         [](auto& r) {
             // An odd value cannot be a sum of twos; the counters agree with the cell.
             r.Points[1] = 3, r.Counters.FilledCount = 1, r.Counters.UpperFilledCount = 1,
             r.Counters.UpperSum = 3, r.Counters.TotalScore = 3;
         }},
        {"24 for a full house",
         [](auto& r) { r.Points[8] = 24, r.Counters.FilledCount = 1, r.Counters.TotalScore = 24; }},
        {"-2 in chance",
         [](auto& r) {
             // Negative points in an otherwise consistent record.
             r.Points[12] = -2, r.Counters.FilledCount = 1, r.Counters.TotalScore = -2;
         }},
        {"INT_MIN in the ones",
         [](auto& r) {
             // INT_MIN in every related counter, so the counters agree with each other.
             r.Points[0] = INT_MIN, r.Counters.FilledCount = 1, r.Counters.UpperFilledCount = 1,
             r.Counters.UpperSum = INT_MIN, r.Counters.TotalScore = INT_MIN;
         }},
        {"a ten-digit total", [](auto& r) { r.Counters.TotalScore = 1234567890; }},
        {"filled count without cells", [](auto& r) { r.Counters.FilledCount = 5; }},
        {"filled count 14", [](auto& r) { r.Counters.FilledCount = 14; }},
        {"upper count without cells", [](auto& r) { r.Counters.UpperFilledCount = 2; }},
        {"upper sum without cells", [](auto& r) { r.Counters.UpperSum = 40; }},
        {"a bonus without the sum", [](auto& r) { r.Counters.UpperBonusGiven = true; }},
        {"zorbalo flag without 50", [](auto& r) { r.Counters.ZorbaloScored = true; }},
        {"extra bonus without zorbalo",
         [](auto& r) {
             // The total of 105 is 5 in chance plus 100 for one extra zorbalo, while the zorbalo
             // cell stays empty.
             r.Points[12] = 5, r.Counters.FilledCount = 1, r.Counters.ExtraZorbaloCount = 1,
             r.Counters.TotalScore = 105;
         }},
        {"negative extra bonus",
         [](auto& r) { r.Counters.ExtraZorbaloCount = -1, r.Counters.TotalScore = -100; }},
        {"every category filled mid-turn",
         [](auto& r) {
             // All 13 cells are filled and the counters agree (1 to 6 sum to 21, plus 5 in chance
             // gives 26), yet the record is two throws into a turn.
             r.Points = {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 5};
             r.Counters.FilledCount = 13, r.Counters.UpperFilledCount = 6, r.Counters.UpperSum = 21,
             r.Counters.TotalScore = 26;
             r.ThrowCount = 2, r.Dice = {1, 2, 3, 4, 5};
         }},
    };
    // A game under way whose state and board must survive every refused load.
    StartGame();
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    Throw({6, 6, 6, 6, 6});
    const auto state = S();
    const auto board = B();
    // The only dialog is the damage message, so the load prompt is never reached for a refused
    // record.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        auto record = EmptyRecord();
        row.Damage(record);
        WriteRecord(record);
        Dialogs.Calls.clear();
        G.LoadGame();
        EXPECT_EQ(Dialogs.Calls,
                  (std::vector<DialogCall>{{"message", "saved game is damaged!", "ERROR"}}));
        EXPECT_EQ(S(), state);
        EXPECT_EQ(B(), board);
    }
}

// A finished card loads with every button disabled, and the next throw starts a new game at zero.
TEST_F(SavedGameTest, AFinishedGameLoadsFinished) {
    StartGame();
    for (const auto& category : Categories)
        Turn({1, 2, 3, 4, 5}, category.Id);
    SaveAndLoad();
    EXPECT_EQ(S().Card().Counters.FilledCount, 13);
    for (const auto& button : B().Buttons)
        EXPECT_FALSE(button.Enabled);
    G.Throw();
    EXPECT_EQ(S().Card().Counters.FilledCount, 0);
    EXPECT_TRUE(B().StartPromptVisible);
}

// The snapshot in memory belongs to the game before the load, whatever the file's flag says.
TEST_F(SavedGameTest, AfterALoadUndoIsRefused) {
    // After a load, undo is refused whichever undo flag the file carries; the board keeps the 40
    // from the save, without the sixes entered after it.
    StartGame();
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    G.SaveGame();
    Turn({6, 6, 6, 6, 6}, C::Sixes);
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        auto record = Saved();
        record.UndoAllowed = flag;
        WriteRecord(record);
        if (G.IsUnderWay()) Dialogs.Answers.push_back(true);
        G.LoadGame();
        const auto board = B();
        Dialogs.Calls.clear();
        G.Undo();
        EXPECT_EQ(Dialogs.Calls, (std::vector<DialogCall>{
                                     {"information", "undo not possible!", "Informationen"}}));
        EXPECT_EQ(B(), board);
        EXPECT_EQ(B().Cell(C::LargeStraight), "40");
    }
}

// The history notes whether a game came from the saved game.
TEST_F(SavedGameTest, ALoadedGameIsKnownAsSuchUntilTheNextNewGame) {
    // LoadedFromSave stays false when there is no file or the file is refused, becomes true after
    // a successful load, survives a refused load and is cleared by NewGame.
    StartGame();
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    EXPECT_FALSE(G.LoadedFromSave());
    G.LoadGame(); // nothing saved yet
    EXPECT_FALSE(G.LoadedFromSave());
    G.SaveGame();
    // Overwriting the save with a few bytes makes the next load refuse it.
    Dir.Write("save.dat", "short");
    G.LoadGame(); // refused
    EXPECT_FALSE(G.LoadedFromSave());

    StartGame();
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    SaveAndLoad();
    EXPECT_TRUE(G.LoadedFromSave());
    Turn({6, 6, 6, 6, 6}, C::Sixes);
    std::filesystem::remove(G.SaveFile());
    G.LoadGame(); // a refused load leaves the game as it was
    EXPECT_TRUE(G.LoadedFromSave());
    G.NewGame();
    EXPECT_FALSE(G.LoadedFromSave());
}

// A load ends the game under way, so it asks first; No keeps the game as it was.
TEST_F(SavedGameTest, ALoadAsksFirstOnlyWhileAGameIsUnderWay) {
    enum class Play { NewGame, OneThrow, OneEntry, WholeGame };
    struct Row {
        const char* name;
        Play play; // after a game with one entry was saved
        bool asks;
    };
    const std::vector<Row> rows = {
        {"a new game", Play::NewGame, false},
        {"one throw", Play::OneThrow, true},
        {"one entry, no throw since", Play::OneEntry, true},
        {"a game ended", Play::WholeGame, false},
    };
    for (const Row& row : rows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (yes ? ", Yes" : ", No"));
            // Each case first saves a game with 50 in zorbalo, then starts another game and plays
            // it as the row says.
            StartGame();
            Turn({6, 6, 6, 6, 6}, C::Zorbalo);
            if (std::filesystem::exists(G.SaveFile())) Dialogs.Answers.push_back(true);
            G.SaveGame();
            StartGame();
            if (row.play == Play::OneThrow) Throw({1, 1, 2, 2, 2});
            if (row.play == Play::OneEntry) Turn({1, 1, 2, 2, 2}, C::Twos);
            if (row.play == Play::WholeGame)
                for (const auto& category : Categories)
                    Turn({6, 6, 6, 6, 5}, category.Id);
            const auto before = S();
            Dialogs.Calls.clear();
            Dialogs.Answers = {yes};
            G.LoadGame();
            // Counts as asked only when the first dialog is a question titled LOAD.
            const bool asked = !Dialogs.Calls.empty() && Dialogs.Calls.front().Kind == "ask" &&
                               Dialogs.Calls.front().Title == "LOAD";
            EXPECT_EQ(asked, row.asks);
            Dialogs.Answers.clear();
            // The saved game loads on Yes or when no question was asked; its 50 in zorbalo shows
            // that it did. Points is indexed with the category's value minus one.
            const bool loads = yes || !row.asks;
            EXPECT_EQ(S().Card().Points[static_cast<std::size_t>(C::Zorbalo) - 1] == 50, loads);
            if (!loads) {
                EXPECT_EQ(S(), before);
            }
        }
    }
}

// Builds the game on in-memory files and a directory that does not exist: highscores come from the
// port, the save goes to it and the load reads it back, and the directory is never created.
TEST(GameFilesTest, TheGameReachesItsFilesOnlyThroughTheirPort) {
    FakePorts fakes;
    MemoryFiles files;
    Ports ports = fakes.Ports();
    ports.Files = &files;
    Game game{ports, "/nonexistent"};
    game.ReadHighscoresAtStartUp();
    EXPECT_EQ(game.HighscoreList(), files.Highscores);

    game.NewGame();
    fakes.Dice.Push({2, 2, 3, 3, 3});
    game.Throw();
    game.SaveGame();
    ASSERT_TRUE(files.Saved.has_value());
    EXPECT_EQ(files.Saved->ThrowCount, 1);
    EXPECT_EQ(files.Saved->Dice, (std::array<std::int32_t, 5>{2, 2, 3, 3, 3}));

    game.Enter(CategoryId::FullHouse);
    // After the full house entry the game is under way, so the load asks first.
    fakes.Dialogs.Answers.push_back(true); // give up the game under way
    game.LoadGame();
    // The loaded record is the one saved after the first throw: one throw and full house still
    // open.
    EXPECT_EQ(game.State().Turn.ThrowCount, 1);
    EXPECT_FALSE(game.IsFilled(CategoryId::FullHouse));
    EXPECT_EQ(fakes.Dialogs.Calls.back(), (DialogCall{"message", "game loaded!", "LOAD"}));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent"));
}

} // namespace
} // namespace zorbalo::testing
