// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, start-up and the helpers shared by the game's operations.
#include "Game.h"

#include "Int32.h"

namespace zorbalo {

Game::Game(Ports ports, std::filesystem::path dir)
    : Ports_(ports), DirFiles_(std::move(dir)), Files_(ports.Files ? *ports.Files : DirFiles_) {}

const Board& Game::View() const {
    Board_ = Draw(State_, Looks_);
    return Board_;
}

void Game::ReadHighscoresAtStartUp() {
    State_.Card().Counters.ExtraZorbaloCount = 0;
    State_.Card().Counters.ZorbaloScored = false;
    State_.UndoAllowed = false;
    // Read last: a missing file is reported, and the game still starts with an empty list.
    HighscoreList_.clear();
    HighscoreList_ = Files_.ReadHighscores();
}

void Game::ShowPicture(PictureSlot& slot, const std::string& file) {
    auto image = Ports_.Pictures.Load(file); // throws before the slot changes
    slot.File = file;
    slot.Image = std::move(image);
    slot.Face = 0;
    slot.Held = false;
}

void Game::ShowDie(int index, bool held) {
    auto face = State_.Turn.Dice[static_cast<std::size_t>(index)];
    auto& slot = Looks_.DiceImages[static_cast<std::size_t>(index)];
    ShowPicture(slot, (held ? "wurfx" : "wurf") + Decimal(face) + ".bmp");
    slot.Face = face;
    slot.Held = held;
}

bool Game::IsUnderWay() const {
    if (State_.AllCardsFull()) return false;
    return State_.Turn.ThrowCount > 0 || State_.AnyEntry();
}

} // namespace zorbalo
