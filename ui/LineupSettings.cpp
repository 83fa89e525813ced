// SPDX-License-Identifier: GPL-3.0-or-later
// The players' choice kept between runs, in the game's settings file.
#include "LineupSettings.h"

#include "store/BaseDirectory.h"

#include <QFile>

namespace zorbalo::ui {

namespace {

const QString PlayersKey = QStringLiteral("players");
const QString SpeedKey = QStringLiteral("speed");
const QString KindKey = QStringLiteral("kind");
const QString NameKey = QStringLiteral("name");
const QString StrengthKey = QStringLiteral("strength");
const QString HumanWord = QStringLiteral("human");
const QString ComputerWord = QStringLiteral("computer");

// Plain text only: an INI value with a comma reads as a list, and "@Variant(...)" as anything.
QString Text(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::optional<Player> ReadPlayer(const QSettings& settings) {
    const QString kind = Text(settings.value(KindKey));
    if (kind == HumanWord) return Player::Human(Text(settings.value(NameKey)));
    if (kind != ComputerWord) return std::nullopt;
    const auto strength = coach::StrengthNamed(Text(settings.value(StrengthKey)).toStdString());
    if (!strength) return std::nullopt;
    return Player::Computer(*strength);
}

} // namespace

QString SettingsFile() {
    // The same XDG rule as the game's data and cache folders.
    const auto config = store::BaseDirectory("XDG_CONFIG_HOME", ".config");
    return config ? QString::fromStdString((*config / "zorbalo" / "zorbalo.conf").string())
                  : QString();
}

PlayerLineup ReadLineup(QSettings& settings) {
    const auto speed = SpeedNamed(Text(settings.value(SpeedKey))).value_or(PlaySpeed::Normal);
    std::vector<Player> players;
    // Only the first six places are looked at, however many the file claims.
    const int count = std::min(settings.beginReadArray(PlayersKey), MaxPlayers);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        if (auto player = ReadPlayer(settings)) players.push_back(*player);
    }
    settings.endArray();
    return PlayerLineup(std::move(players), speed);
}

bool WriteLineup(QSettings& settings, const PlayerLineup& lineup) {
    settings.remove(PlayersKey); // a longer lineup's last places must not linger
    settings.setValue(SpeedKey, NameOf(lineup.Speed()));
    settings.beginWriteArray(PlayersKey, lineup.Count());
    for (int index = 0; index < lineup.Count(); ++index) {
        settings.setArrayIndex(index);
        const Player& player = lineup.At(index);
        if (player.Kind == PlayerKind::Human) {
            settings.setValue(KindKey, HumanWord);
            settings.setValue(NameKey, player.Name);
        } else {
            settings.setValue(KindKey, ComputerWord);
            settings.setValue(StrengthKey, QString::fromUtf8(coach::NameOf(player.Strength)));
        }
    }
    settings.endArray();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

PlayerLineup LoadLineup() {
    if (SettingsFile().isEmpty()) return {};
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    return ReadLineup(settings);
}

bool SaveLineup(const PlayerLineup& lineup) {
    const QString file = SettingsFile();
    if (file.isEmpty()) return false;
    // QSettings writes nothing over a file it could not parse; the file holds only the choice
    // being replaced, so a damaged one goes.
    bool damaged = false;
    {
        QSettings old(file, QSettings::IniFormat);
        old.allKeys(); // the file is read at the first look inside
        damaged = old.status() == QSettings::FormatError;
    }
    if (damaged) QFile::remove(file);
    QSettings settings(file, QSettings::IniFormat);
    return WriteLineup(settings, lineup);
}

} // namespace zorbalo::ui
