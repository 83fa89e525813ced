// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a game and rebuilding the board from the saved record.
#include "GameFixture.h"
#include "store/SaveRecord.h"

#include <climits>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class SavedGameTest : public GameFixture {
protected:
    void SetUp() override {
        Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
        G.ReadHighscoresAtStartUp();
    }
    store::SaveRecord Saved() const { return store::ReadSaveFile(G.SaveFile()).value(); }
    void SaveAndLoad() {
        if (std::filesystem::exists(G.SaveFile())) Dialogs.Answers.push_back(true);
        G.SaveGame();
        G.LoadGame();
    }
    void WriteRecord(const store::SaveRecord& record) {
        auto bytes = store::EncodeSaveRecord(record);
        Dir.Write("save.dat", std::string(bytes.begin(), bytes.end()));
    }
    static store::SaveRecord EmptyRecord() {
        store::SaveRecord record;
        record.Points.fill(-1);
        record.Dice.fill(-1);
        record.ThrowEnabled = true;
        return record;
    }
};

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
    Throw({5, 5, 5, 5});
    const auto before = S();
    SaveAndLoad();

    auto expected = before;
    expected.Held = {};
    EXPECT_EQ(S(), expected);
    EXPECT_FALSE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "schloss.bmp");
    EXPECT_EQ(B().ThrowCounter, "3.");
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf5.bmp", "wurf6.bmp", "wurf5.bmp",
                                                    "wurf5.bmp", "wurf5.bmp"}));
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
    G.Undo();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"information", "undo not possible!", "Informationen"}}));
}

TEST_F(SavedGameTest, UpperBonusTextIsRebuiltFromTheSums) {
    struct Row {
        const char* Name;
        std::int32_t UpperSum, UpperFilled;
        std::string BonusCell;
    };
    for (const auto& row :
         {Row{"bonus reached", 63, 6, "+ 35 points"}, Row{"all six below", 62, 6, "no bonus"},
          Row{"still open", 40, 3, "(need 23P.)"}}) {
        SCOPED_TRACE(row.Name);
        auto record = EmptyRecord();
        record.UpperSum = row.UpperSum;
        record.UpperFilledCount = row.UpperFilled;
        WriteRecord(record);
        G.LoadGame();
        EXPECT_EQ(B().BonusCell, row.BonusCell);
    }
}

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

TEST_F(SavedGameTest, ALongerFileLoadsFromItsFirst104Bytes) {
    auto record = EmptyRecord();
    record.TotalScore = 77;
    auto bytes = store::EncodeSaveRecord(record);
    Dir.Write("save.dat", std::string(bytes.begin(), bytes.end()) + "trailing bytes");
    G.LoadGame();
    EXPECT_EQ(S().TotalScore, 77);
    EXPECT_EQ(B().TotalCell, "77");
}

TEST_F(SavedGameTest, ABadFaceStopsAtItsPictureWithTheScorecardRebuilt) {
    auto record = EmptyRecord();
    record.Points[0] = 3;
    record.ThrowCount = 1;
    record.Dice = {1, 9, 2, 3, 4};
    record.TotalScore = 3;
    WriteRecord(record);
    try {
        G.LoadGame();
        FAIL() << "a face of 9 has no picture";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("wurf9.bmp"), std::string::npos);
    }
    EXPECT_EQ(B().Cell(C::Ones), "3");
    EXPECT_EQ(B().TotalCell, "3");
    EXPECT_EQ(S().Dice, (Dice5{1, 9, 2, 3, 4}));
    for (const auto& call : Dialogs.Calls)
        EXPECT_NE(call.Title, "LOAD");
}

TEST_F(SavedGameTest, ExtremeValuesLoadWithoutOverflow) {
    auto record = EmptyRecord();
    record.Points = {INT_MIN, INT_MAX, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}; // chance still open
    record.ThrowCount = INT_MAX;
    record.UpperSum = INT_MIN;
    record.TotalScore = INT_MAX;
    record.ExtraZorbaloCount = INT_MIN;
    record.Dice = {1, 1, 1, 1, 1};
    record.ThrowEnabled = true;
    WriteRecord(record);
    G.LoadGame();
    EXPECT_EQ(B().Cell(C::Ones), "-2147483648");
    EXPECT_EQ(B().BonusCell, "(need -2147483585P.)"); // 63 - INT_MIN wraps
    EXPECT_EQ(B().ThrowCounter, "2147483647.");
    Dice.Push({1, 1, 1, 1, 1});
    G.Throw(); // the counter wraps instead of overflowing
    EXPECT_EQ(S().ThrowCount, INT_MIN);
    EXPECT_NO_THROW(G.Enter(C::Chance));
    EXPECT_EQ(S().TotalScore, INT_MIN + 4); // INT_MAX + 5 wraps
}

TEST_F(SavedGameTest, AFinishedGameLoadsFinished) {
    StartGame();
    for (const auto& category : Categories)
        Turn({1, 2, 3, 4, 5}, category.Id);
    SaveAndLoad();
    EXPECT_EQ(S().FilledCount, 13);
    for (const auto& button : B().Buttons)
        EXPECT_FALSE(button.Enabled);
    G.Throw();
    EXPECT_EQ(S().FilledCount, 0);
    EXPECT_TRUE(B().StartPromptVisible);
}

TEST_F(SavedGameTest, AnUndoFlagInTheFileMeetsAnEmptySnapshot) {
    auto record = EmptyRecord();
    record.UndoAllowed = true;
    WriteRecord(record);
    G.LoadGame();
    const auto board = B();
    Dialogs.Calls.clear();
    G.Undo(); // nothing entered in this run: the snapshot restores nothing
    EXPECT_TRUE(Dialogs.Calls.empty());
    EXPECT_FALSE(S().UndoAllowed);
    EXPECT_EQ(B(), board);
}

} // namespace
} // namespace zorbalo::testing
