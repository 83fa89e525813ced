// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays, in which order, and how fast the computer players move.
#pragma once

#include "coach/Strength.h"
#include "engine/State.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zorbalo::ui {

inline constexpr int MinPlayers = 1;
inline constexpr int MaxPlayers = static_cast<int>(MaxSeats); // the engine's table

enum class PlayerKind { Human, Computer };

struct Player {
    PlayerKind Kind = PlayerKind::Human;
    // A human's name as the highscore file keeps it; empty for a computer, which is named by
    // its place among the computers.
    QString Name;
    // A computer's strength; a human keeps it only so that turning them back is one step.
    coach::Strength Strength = coach::Strength::Casual;

    static Player Human(const QString& name);
    static Player Computer(coach::Strength strength);
    bool operator==(const Player&) const = default;
};

// How long a computer player's moves stay on screen.
enum class PlaySpeed { Normal, Fast, Instant };
inline constexpr std::array AllSpeeds{PlaySpeed::Normal, PlaySpeed::Fast, PlaySpeed::Instant};

// "normal", "fast" or "instant".
QString NameOf(PlaySpeed speed);
// Nothing for any other name; names are matched exactly.
std::optional<PlaySpeed> SpeedNamed(const QString& name);

// One to six players, in the order they take turns. Every change keeps to those limits and
// cleans a human's name as the name field does, so a lineup is always one the game can play. A
// player alone is the human of the solo game: a lone computer would have no one to play against.
class PlayerLineup {
public:
    // One human with no name yet: solo play as the game has always been.
    PlayerLineup() = default;
    // Players beyond six are left out, a lineup of none is the solo one, names are cleaned.
    PlayerLineup(std::vector<Player> players, PlaySpeed speed);

    const std::vector<Player>& Players() const { return Players_; }
    int Count() const { return static_cast<int>(Players_.size()); }
    const Player& At(int index) const { return Players_.at(static_cast<std::size_t>(index)); }
    PlaySpeed Speed() const { return Speed_; }
    void SetSpeed(PlaySpeed speed) { Speed_ = speed; }

    bool CanAdd() const { return Count() < MaxPlayers; }
    bool CanRemove() const { return Count() > MinPlayers; }
    // Each returns false, and changes nothing, where the limits or the indexes forbid it.
    bool Add(const Player& player);
    bool Remove(int index);
    bool Move(int from, int to);
    bool Replace(int index, const Player& player);

    // What the players panel and a screen reader call the player: a human's name, "player 2"
    // for a human at the second place without one, "computer 1" for the first computer.
    QString DisplayName(int index) const;
    // The same in the player's language, for the windows.
    QString ShownName(int index) const;

    bool operator==(const PlayerLineup&) const = default;

private:
    QString NameAt(int index, QString (*words)(const char*)) const;
    void KeepALoneHuman();

    std::vector<Player> Players_{Player{}};
    PlaySpeed Speed_ = PlaySpeed::Normal;
};

} // namespace zorbalo::ui
