// SPDX-License-Identifier: GPL-3.0-or-later
// One game of zorbalo: its state, its board and every operation a player can start.
#pragma once

#include "Board.h"
#include "Ports.h"
#include "State.h"
#include "store/Highscores.h"

#include <filesystem>

namespace zorbalo {

class Game {
public:
    // Files (highscores, saved game) live in dir; pictures come through the port.
    explicit Game(Ports ports, std::filesystem::path dir = ".");

    const GameState& State() const { return State_; }
    const Board& View() const { return Board_; }
    const UndoRecord& UndoSnapshot() const { return UndoSnapshot_; }
    const store::HighscoreLines& HighscoreList() const { return HighscoreList_; }
    std::filesystem::path HighscoreFile() const;
    std::filesystem::path SaveFile() const;

    // Start-up: reads the highscore file (a failure throws, the state is set all the same).
    void FormCreate();
    void NewGame();
    void BitBtn1Click();      // the throw
    void mark(int die);       // hold toggle, die 1..5
    void jj1Click();          // restart, asking while a game is under way
    void schwarz();           // blank dice and the cup glyph after an entry
    void Enter(CategoryId c); // what every PanelNClick of a category does
    bool IsFiveOfAKind() const;
    void Image26Click(); // undo the last entry
    void EndOfGame();
    void Panel20Click(); // bonus report
    void SaveGame();
    void LoadGame();
    void Topscoreslschen1Click(); // main window's highscore reset

    // Hover highlighting of the category captions and the maker's link.
    void HoverCategory(CategoryId c);
    void HoverBare();            // the bare board, tray or a filled button
    void HoverFrame();           // the bare frame: also restores the link
    void HoverLink(bool onLink); // over Label20, or over Panel21/Image12

private:
    void ShowPicture(PictureSlot& slot, const std::string& file);
    void ShowDie(int index, bool held);
    void MarkFilled(CategoryId c);
    void OpenButton(CategoryId c, std::string_view caption);
    std::string UpperBonusText(bool lowerP) const;

    Ports Ports_;
    std::filesystem::path Dir_;
    GameState State_;
    Board Board_ = Board::AtProgramStart();
    UndoRecord UndoSnapshot_;
    store::HighscoreLines HighscoreList_;
};

} // namespace zorbalo
