// SPDX-License-Identifier: GPL-3.0-or-later
// One game of zorbalo: its state, its board and every operation a player can start.
#pragma once

#include "Board.h"
#include "GameFiles.h"
#include "Ports.h"
#include "Ranking.h"
#include "State.h"
#include "store/FinishedGame.h"
#include "store/Highscores.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace zorbalo {

class Game {
public:
    // The files (highscores, saved game) live in dir; pictures come through the port.
    explicit Game(Ports ports, std::filesystem::path dir = ".");
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameState& State() const { return State_; }
    // The board drawn from the state; valid until the next call.
    const Board& View() const;
    // What the board shows beyond the state: pictures as loaded, texts as last written.
    const Looks& Look() const { return Looks_; }
    // Followers hear of every change until the game is gone; they must outlive it.
    void Follow(GameEvents& follower) { Followers_.push_back(&follower); }
    const UndoRecord& UndoSnapshot() const { return UndoSnapshot_; }
    const store::HighscoreLines& HighscoreList() const { return HighscoreList_; }
    // Whether score earns a place in the highscore file as it stands now, read anew: another
    // game of this run, or another copy of the game, may have entered since. Where the file
    // cannot be read, the list as last read decides.
    bool QualifiesForHighscores(std::int32_t score);
    // Enters name with score into the file as it stands now and keeps the new list. Throws
    // StoreError, writing nothing, when the file cannot be read or written.
    void EnterHighscore(const std::string& name, std::int32_t score);
    std::filesystem::path HighscoreFile() const { return DirFiles_.HighscoreFile(); }
    std::filesystem::path SaveFile() const { return DirFiles_.SaveFile(); }
    std::filesystem::path TableSaveFile() const { return DirFiles_.TableSaveFile(); }

    // At program start: the extra-bonus counters are cleared and the highscore file is read
    // into HighscoreList. A missing file throws after the state is set.
    void ReadHighscoresAtStartUp();
    // Opens every category, blanks the dice and points; the next throw is the first of a game.
    // Solo: one unnamed seat.
    void NewGame();
    // The same at a table of one to MaxSeats seats in turn order; the first seat begins. After
    // each entry the turn passes to the next seat whose card is not full, and the game ends when
    // every card is. Throws std::invalid_argument, before anything changes, for no or too many.
    void NewGame(std::vector<Seat> seats);
    // The throw button: a new face for every die not held, at most three times a turn. After the
    // game's end it starts a new game at the same table instead.
    void Throw();
    // A click on die 1..5 between throws holds it, or releases it when held.
    void ToggleHold(int die);
    // Starts a new game at the same table, asking first while one is under way.
    void Restart();
    // The same with other seats: a game of other players asks as a restart does.
    void Restart(std::vector<Seat> seats);
    // Blank dice and the cup glyph on the throw button, as after every entry.
    void ClearTray();
    // Enters the dice into an open category after at least one throw: its points, the upper
    // bonus, the extra five-of-a-kind bonus and the total; the entry that fills the last card ends
    // the game.
    void Enter(CategoryId c);
    // A filled category of the current card shows its points and takes no further entry.
    bool IsFilled(CategoryId c) const { return State_.Card().IsFilled(c); }
    // Takes back the last entry with every bonus it brought, until the next throw; at a table
    // it gives the turn back to whoever made it. Never a computer's entry.
    void Undo();
    // Announces the final score and offers it to the highscore table. Solo only: at a table the
    // end is the windows' to show, from GameEnded and the ranking.
    void EndOfGame();
    // The history's record of a seat's game once it has ended, by default the current seat's;
    // what the coach saw of it is the caller's to add.
    store::FinishedGame Finished(std::int64_t endedAt) const;
    store::FinishedGame Finished(std::int64_t endedAt, std::size_t seat) const;
    // The game the history keeps of a solo game its player just finished with the last entry;
    // none for a game under way, a computer playing alone, or a table.
    std::optional<store::FinishedGame> FinishedSoloGame(std::int64_t endedAt) const;
    // At the end of a table's game, each human's game with the table's size, the human's rank
    // and the others' results, by seat; none before the end or in solo play.
    std::vector<std::pair<std::size_t, store::FinishedGame>>
    FinishedTableGames(std::int64_t endedAt) const;
    // The seats by their totals, as the end of a game at a table reports them; the number of
    // players is its size.
    std::vector<Standing> Ranking() const { return zorbalo::Ranking(State_.Cards); }
    // Who at a finished table may enter the highscores: the humans, best first.
    std::vector<Standing> HighscoreCandidates() const;
    // Says how far the upper bonus is.
    void ReportBonus();
    // Writes the game to the saved-game file, asking before it replaces one: a solo game to the
    // solo record, a game at a table to the table's file.
    void SaveGame();
    // Rebuilds the game from the saved game written last: the table's file when it is newer than
    // the solo record or the only one, else the solo record, as a solo game.
    void LoadGame();
    // True from a successful load until the next new game.
    bool LoadedFromSave() const { return LoadedFromSave_; }
    // Thrown at least once since the last new game, and not yet ended: a game a load would end.
    bool IsUnderWay() const;
    // Resets the highscore file to the default names, after asking.
    void ResetHighscores();

private:
    // The new game without its event, for the load that builds on it.
    void ClearForNewGame(std::vector<Seat> seats);
    // SaveGame and LoadGame at a table, with the table's file.
    void SaveTable();
    void LoadTable();
    // What both saved games share: the replace question, the load question with the new game it
    // begins (false for No), and the looks, event, pictures and message that end a load.
    bool MayReplaceSave(bool exists);
    bool BeginLoad(std::vector<Seat> seats);
    void FinishLoad();
    // After an entry that leaves a card open: the next seat in order with an open card.
    void PassTurn();
    // The end of the game, then its event, even when a box fails.
    void EndGame();
    template <typename Event> void Tell(Event&& event) {
        for (auto* follower : Followers_)
            event(*follower);
    }
    void ShowPicture(PictureSlot& slot, const std::string& file);
    void ShowDie(int index, bool held);

    Ports Ports_;
    GameFiles DirFiles_;
    FilePort& Files_;
    GameState State_;
    Looks Looks_;
    mutable Board Board_;
    UndoRecord UndoSnapshot_;
    store::HighscoreLines HighscoreList_;
    bool LoadedFromSave_ = false;
    std::vector<GameEvents*> Followers_;
};

} // namespace zorbalo
