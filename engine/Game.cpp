// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, start-up and the helpers shared by the game's operations.
#include "Game.h"

#include "Int32.h"
#include "store/HighscoreFile.h"
#include "store/SaveRecord.h"

namespace zorbalo {

Game::Game(Ports ports, std::filesystem::path dir) : Ports_(ports), Dir_(std::move(dir)) {}

std::filesystem::path Game::HighscoreFile() const {
    return Dir_ / store::HighscoreFileName;
}
std::filesystem::path Game::SaveFile() const {
    return Dir_ / store::SaveFileName;
}

void Game::ReadHighscoresAtStartUp() {
    State_.ExtraZorbaloCount = 0;
    State_.ZorbaloScored = false;
    State_.UndoAllowed = false;
    // Read last: a missing file is reported, and the game still starts with an empty list.
    HighscoreList_.clear();
    HighscoreList_ = store::ReadHighscoreFile(HighscoreFile());
}

void Game::ShowPicture(PictureSlot& slot, const std::string& file) {
    auto image = Ports_.Pictures.Load(file); // throws before the slot changes
    slot.File = file;
    slot.Image = std::move(image);
}

void Game::ShowDie(int index, bool held) {
    auto face = State_.Dice[static_cast<std::size_t>(index)];
    ShowPicture(Board_.DiceImages[static_cast<std::size_t>(index)],
                (held ? "wurfx" : "wurf") + Decimal(face) + ".bmp");
}

void Game::MarkFilled(CategoryId c) {
    auto& button = Board_.Button(c);
    button.Font = {9, true};
    button.StrikeOut = true;
    button.Caption = std::string(CategoryOf(c).FilledCaption);
    button.Color = Black;
    button.Enabled = false;
}

void Game::OpenButton(CategoryId c, std::string_view caption) {
    auto& button = Board_.Button(c);
    button.Enabled = true;
    button.Color = DarkRed;
    button.Font = {11, true};
    button.StrikeOut = false;
    button.Caption = std::string(caption);
}

std::string Game::UpperBonusText(bool lowerP) const {
    if (State_.UpperSum >= UpperBonusThreshold) return "+ 35 points";
    if (State_.UpperFilledCount == UpperCategoryCount) return "no bonus";
    return "(need " + Decimal(Sub(UpperBonusThreshold, State_.UpperSum)) + (lowerP ? "p.)" : "P.)");
}

bool Game::IsFiveOfAKind() const {
    return zorbalo::IsFiveOfAKind(State_.Dice);
}

} // namespace zorbalo
