// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays, in which order, and how fast the computer players move.
#include "PlayerLineup.h"

#include "NameField.h"

#include <QCoreApplication>
#include <algorithm>

namespace zorbalo::ui {

namespace {

// A computer carries no name of its own, so two lineups that play alike compare equal.
Player Cleaned(Player player) {
    // Dropping a computer's name and cleaning a human's is what makes operator== compare play
    // rather than leftover text.
    player.Name = player.Kind == PlayerKind::Human ? CleanName(player.Name) : QString();
    return player;
}

} // namespace

Player Player::Human(const QString& name) {
    // A human starts at Casual, so turning them into a computer gives that strength.
    return Player{PlayerKind::Human, CleanName(name), coach::Strength::Casual};
}

Player Player::Computer(coach::Strength strength) {
    return Player{PlayerKind::Computer, {}, strength};
}

QString NameOf(PlaySpeed speed) {
    switch (speed) {
    case PlaySpeed::Normal:
        return QStringLiteral("normal");
    case PlaySpeed::Fast:
        return QStringLiteral("fast");
    case PlaySpeed::Instant:
        return QStringLiteral("instant");
    }
    // Reached only by a value outside the three enumerators, which gives an empty name.
    return {};
}

std::optional<PlaySpeed> SpeedNamed(const QString& name) {
    // The search runs over AllSpeeds, so a speed missing from that array is never found by name.
    for (const auto speed : AllSpeeds)
        if (NameOf(speed) == name) return speed;
    return std::nullopt;
}

PlayerLineup::PlayerLineup(std::vector<Player> players, PlaySpeed speed) : Speed_(speed) {
    // The first six players are kept and the rest dropped.
    if (players.size() > static_cast<std::size_t>(MaxPlayers)) players.resize(MaxPlayers);
    // An empty list returns here, leaving the default lineup of one unnamed human.
    if (players.empty()) return;
    // Removes the default human before the given players are added.
    Players_.clear();
    for (auto& player : players)
        Players_.push_back(Cleaned(std::move(player)));
    KeepALoneHuman();
}

void PlayerLineup::KeepALoneHuman() {
    // The Kind flips, while the Name stays the empty one Cleaned gave the computer and the
    // Strength is kept.
    if (Count() == 1) Players_.front().Kind = PlayerKind::Human;
}

bool PlayerLineup::Add(const Player& player) {
    if (!CanAdd()) return false;
    Players_.push_back(Cleaned(player));
    return true;
}

bool PlayerLineup::Remove(int index) {
    // CanRemove refuses to take away the last player.
    if (!CanRemove() || index < 0 || index >= Count()) return false;
    Players_.erase(Players_.begin() + index);
    KeepALoneHuman();
    return true;
}

bool PlayerLineup::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) return false;
    const auto first = Players_.begin();
    // Example with [A,B,C,D]: from 1 to 3 gives [A,C,D,B], and from 3 to 1 gives [A,D,B,C].
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    return true;
}

bool PlayerLineup::Replace(int index, const Player& player) {
    if (index < 0 || index >= Count()) return false;
    // Same rule as KeepALoneHuman: a lone player cannot become a computer.
    if (Count() == 1 && player.Kind == PlayerKind::Computer) return false;
    Players_[static_cast<std::size_t>(index)] = Cleaned(player);
    return true;
}

QString PlayerLineup::DisplayName(int index) const {
    // The untranslated text, so the names stay the same in every language.
    return NameAt(index, [](const char* text) { return QString::fromLatin1(text); });
}

QString PlayerLineup::ShownName(int index) const {
    return NameAt(
        index, [](const char* text) { return QCoreApplication::translate("PlayerLineup", text); });
}

QString PlayerLineup::NameAt(int index, QString (*words)(const char*)) const {
    const Player& player = At(index);
    if (player.Kind == PlayerKind::Computer) {
        // Counts the computers up to and including this place. Example: in [human, computer,
        // human, computer], index 3 is "computer 2".
        const auto computers =
            std::count_if(Players_.begin(), Players_.begin() + index + 1,
                          [](const Player& p) { return p.Kind == PlayerKind::Computer; });
        return words(QT_TRANSLATE_NOOP("PlayerLineup", "computer %1")).arg(computers);
    }
    // A name of only spaces counts as none. The number is the place among all players, computers
    // included.
    if (!player.Name.trimmed().isEmpty()) return player.Name;
    return words(QT_TRANSLATE_NOOP("PlayerLineup", "player %1")).arg(index + 1);
}

} // namespace zorbalo::ui
