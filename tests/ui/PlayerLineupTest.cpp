// SPDX-License-Identifier: GPL-3.0-or-later
// The players' choice: its limits, the names it gives, and the settings file that keeps it.
#include "ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "ui/LineupSettings.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zorbalo::ui {
// For gtest: a lineup as words.
void PrintTo(const PlayerLineup& lineup, std::ostream* out) {
    *out << NameOf(lineup.Speed()).toStdString() << ":";
    // Prints the speed name and a colon, then each player as human with its quoted name or as
    // computer with its strength name.
    for (const auto& player : lineup.Players()) {
        if (player.Kind == PlayerKind::Human)
            *out << " human \"" << player.Name.toStdString() << "\"";
        else
            *out << " computer " << coach::NameOf(player.Strength);
    }
}

} // namespace zorbalo::ui

namespace zorbalo::testing {
namespace {

using namespace std::string_literals;
using coach::Strength;
using ui::Player;
using ui::PlayerLineup;
using ui::PlaySpeed;

// The default lineup, one unnamed human at normal speed, is what every failed or empty read must
// give.
PlayerLineup Solo() {
    return PlayerLineup();
}

TEST(PlayerLineup, TheDefaultIsOneHumanWithoutANameAtNormalSpeed) {
    const PlayerLineup lineup;
    ASSERT_EQ(lineup.Count(), 1);
    EXPECT_EQ(lineup.At(0), Player::Human(""));
    EXPECT_EQ(lineup.Speed(), PlaySpeed::Normal);
    // A lineup of none, or a list cut to nothing, is the solo one.
    EXPECT_EQ(PlayerLineup({}, PlaySpeed::Normal), lineup);
}

// The lineup starts at one player, so removing the only one fails; adding MaxPlayers - 1 computers
// fills it, and one more is refused.
TEST(PlayerLineup, KeepsBetweenOneAndSixPlayers) {
    PlayerLineup lineup;
    EXPECT_FALSE(lineup.CanRemove());
    EXPECT_FALSE(lineup.Remove(0));
    for (int added = 0; added < ui::MaxPlayers - 1; ++added)
        EXPECT_TRUE(lineup.Add(Player::Computer(Strength::Strong)));
    EXPECT_EQ(lineup.Count(), ui::MaxPlayers);
    EXPECT_FALSE(lineup.CanAdd());
    EXPECT_FALSE(lineup.Add(Player::Human("seventh")));
    EXPECT_EQ(lineup.Count(), ui::MaxPlayers);
    // Places outside the lineup change nothing.
    const PlayerLineup before = lineup;
    EXPECT_FALSE(lineup.Remove(ui::MaxPlayers));
    EXPECT_FALSE(lineup.Remove(-1));
    EXPECT_FALSE(lineup.Move(0, ui::MaxPlayers));
    EXPECT_FALSE(lineup.Move(-1, 0));
    EXPECT_FALSE(lineup.Replace(ui::MaxPlayers, Player::Human("x")));
    EXPECT_EQ(lineup, before);

    // The constructor cuts a list that is too long down to MaxPlayers instead of rejecting it.
    std::vector<Player> seven(7, Player::Human("h"));
    EXPECT_EQ(PlayerLineup(seven, PlaySpeed::Fast).Count(), ui::MaxPlayers);
}

// A lone computer would have no one to play against: a player alone is the solo human, however
// the lineup came to be one player.
TEST(PlayerLineup, APlayerAloneIsHuman) {
    // The lone computer given to the constructor is turned into a human, and a later Replace
    // cannot make it a computer again.
    PlayerLineup alone({Player::Computer(Strength::Perfect)}, PlaySpeed::Normal);
    EXPECT_EQ(alone.At(0).Kind, ui::PlayerKind::Human);
    EXPECT_FALSE(alone.Replace(0, Player::Computer(Strength::Strong)));
    EXPECT_EQ(alone.At(0).Kind, ui::PlayerKind::Human);

    PlayerLineup pair({Player::Human("ann"), Player::Computer(Strength::Strong)},
                      PlaySpeed::Normal);
    // Removing the human leaves the computer alone, so it becomes human; it keeps its Strength, so
    // switching its kind back restores the old strength.
    ASSERT_TRUE(pair.Remove(0));
    EXPECT_EQ(pair.At(0).Kind, ui::PlayerKind::Human);
    EXPECT_EQ(pair.At(0).Strength, Strength::Strong) << "turning it back is one step";
}

TEST(PlayerLineup, MovesAPlayerAndKeepsTheOthersInOrder) {
    const auto a = Player::Human("a"), b = Player::Human("b"), c = Player::Human("c"),
               d = Player::Human("d");
    PlayerLineup lineup({a, b, c, d}, PlaySpeed::Normal);
    // Move takes the player out and inserts it at the target place: moving a from place 0 to place
    // 2 of a,b,c,d gives b,c,a,d.
    EXPECT_TRUE(lineup.Move(0, 2));
    EXPECT_EQ(lineup.Players(), (std::vector{b, c, a, d}));
    EXPECT_TRUE(lineup.Move(3, 0));
    EXPECT_EQ(lineup.Players(), (std::vector{d, b, c, a}));
    // Moving to its own place succeeds and changes nothing.
    EXPECT_TRUE(lineup.Move(1, 1));
    EXPECT_EQ(lineup.Players(), (std::vector{d, b, c, a}));
}

TEST(PlayerLineup, CleansNamesAsTheNameFieldDoes) {
    // A run of control characters becomes a single space: "\r\n" and "\t" each give one space
    // here.
    EXPECT_EQ(Player::Human("a\r\nb\tc").Name, "a b c");
    // Names are cut to ten characters: the sixteen letters become "abcdefghij".
    EXPECT_EQ(Player::Human("abcdefghijklmnop").Name, "abcdefghij");
    // The character outside the set the name field accepts becomes "?", while the plain letter
    // after it stays.
    EXPECT_EQ(Player::Human(QString::fromUtf8("\xe6\x97\xa5x")).Name, "?x"); // not in the file
    // Also where the name is set without the helper, and a computer keeps none.
    PlayerLineup lineup;
    // Replace cleans the name itself: thirteen digits given directly become ten.
    lineup.Replace(0, Player{ui::PlayerKind::Human, "0123456789012", Strength::Casual});
    EXPECT_EQ(lineup.At(0).Name, "0123456789");
    // Add drops the name of a computer, so it compares equal to Player::Computer with the same
    // strength.
    lineup.Add(Player{ui::PlayerKind::Computer, "hal", Strength::Perfect});
    EXPECT_EQ(lineup.At(1), Player::Computer(Strength::Perfect));
}

TEST(PlayerLineup, NamesEveryPlayerForThePanelAndScreenReaders) {
    const PlayerLineup lineup({Player::Human("ann"), Player::Computer(Strength::Strong),
                               Player::Human(""), Player::Computer(Strength::Beginner),
                               Player::Human("  "), Player::Computer(Strength::Strong)},
                              PlaySpeed::Normal);
    // Named humans keep their names; unnamed or blank humans become "player N" after their place,
    // counted from one, while computers are numbered only among the computers.
    const QStringList expected{"ann",        "computer 1", "player 3",
                               "computer 2", "player 5",   "computer 3"};
    for (int index = 0; index < lineup.Count(); ++index)
        EXPECT_EQ(lineup.DisplayName(index), expected[index]) << index;
}

TEST(PlaySpeed, NamesRoundTripAndOnlyExactNamesMatch) {
    for (const auto speed : ui::AllSpeeds)
        EXPECT_EQ(ui::SpeedNamed(ui::NameOf(speed)), speed);
    EXPECT_EQ(ui::NameOf(PlaySpeed::Instant), "instant");
    // Speed names match only exactly: a capital letter or an empty string finds no speed.
    EXPECT_FALSE(ui::SpeedNamed("Fast"));
    EXPECT_FALSE(ui::SpeedNamed(""));
}

// The settings file, at a place of the test's own.
class LineupSettingsTest : public ::testing::Test {
protected:
    TempDir Dir;
    // Members are built in the order they are declared, so Dir already exists when its path is put
    // into XDG_CONFIG_HOME.
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME", QByteArray::fromStdString(Dir.Path.string())};
    // Read and Write use this file directly in Dir, while LoadLineup and SaveLineup go through
    // SettingsFile.
    QString File() const { return QString::fromStdString((Dir / "zorbalo.conf").string()); }
    PlayerLineup Read() const {
        // Each call opens its own QSettings, so Read parses what an earlier Write left on disk
        // once its object was destroyed and synced.
        QSettings settings(File(), QSettings::IniFormat);
        return ui::ReadLineup(settings);
    }
    bool Write(const PlayerLineup& lineup) const {
        QSettings settings(File(), QSettings::IniFormat);
        return ui::WriteLineup(settings, lineup);
    }
};

TEST_F(LineupSettingsTest, TheFileLiesUnderTheConfigHome) {
    EXPECT_EQ(ui::SettingsFile(),
              QString::fromStdString((Dir / "zorbalo" / "zorbalo.conf").string()));
    EXPECT_EQ(ui::LoadLineup(), Solo()) << "no file yet";
    const PlayerLineup lineup({Player::Human("ann"), Player::Computer(Strength::Perfect)},
                              PlaySpeed::Instant);
    // SaveLineup has to create the zorbalo folder under the config home, since the test leaves it
    // to that call.
    ASSERT_TRUE(ui::SaveLineup(lineup)); // the folder is made on the way
    EXPECT_TRUE(QFile::exists(ui::SettingsFile()));
    EXPECT_EQ(ui::LoadLineup(), lineup);
}

TEST_F(LineupSettingsTest, EveryLineupReadsBackAsWritten) {
    const std::vector<PlayerLineup> lineups{
        Solo(),
        PlayerLineup({Player::Human("ann")}, PlaySpeed::Fast),
        PlayerLineup({Player::Computer(Strength::Beginner), Player::Computer(Strength::Casual),
                      Player::Computer(Strength::Strong), Player::Computer(Strength::Perfect),
                      Player::Human("a, b"),
                      Player::Human(QString::fromUtf8("=;#[x]\"\\ \xc3\xa9"))},
                     PlaySpeed::Instant),
        // Shorter after longer: the last places of the one before must not come back.
        PlayerLineup({Player::Human(" lead "), Player::Human("@Variant")}, PlaySpeed::Normal),
    };
    for (const auto& lineup : lineups) {
        ASSERT_TRUE(Write(lineup));
        EXPECT_EQ(Read(), lineup);
    }
    // The file holds the players and the speed, and nothing else.
    QSettings settings(File(), QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    keys.sort();
    // These are the keys of the last lineup written, two humans, so there are no strength keys.
    EXPECT_EQ(keys.join(' ').toStdString(),
              "players/1/kind players/1/name players/2/kind players/2/name players/size speed");
}

TEST_F(LineupSettingsTest, AMissingFileIsSoloPlay) {
    EXPECT_EQ(Read(), Solo());
    // Reading a missing file must not create it.
    EXPECT_FALSE(QFile::exists(File())) << "reading writes nothing";
}

struct DamagedCase {
    const char* Name;
    std::string Bytes;
    PlayerLineup Expected;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.Name;
}

class DamagedSettingsTest : public LineupSettingsTest,
                            public ::testing::WithParamInterface<DamagedCase> {};

// Whatever the file holds, the players read whole are kept in order and the rest left out.
TEST_P(DamagedSettingsTest, GiveTheValidPartOrSoloPlay) {
    const auto& row = GetParam();
    // The raw bytes go straight to the file that Read parses.
    Dir.Write("zorbalo.conf", row.Bytes);
    EXPECT_EQ(Read(), row.Expected);
}

// Builds a players section of count computers sharing one strength word: for 2 and "strong" it
// writes 1\kind=computer, 1\strength=strong, the same for place 2, then size=2.
std::string Computers(int count, const char* strength) {
    std::string bytes = "[players]\n";
    for (int place = 1; place <= count; ++place)
        bytes += std::to_string(place) + "\\kind=computer\n" + std::to_string(place) +
                 "\\strength=" + strength + "\n";
    return bytes + "size=" + std::to_string(count) + "\n";
}

const auto Ann = Player::Human("ann");
const auto Strong = Player::Computer(Strength::Strong);
// AnnAndStrong has no size line; each case appends its own or none.
const std::string AnnAndStrong =
    "[players]\n1\\kind=human\n1\\name=ann\n2\\kind=computer\n2\\strength=strong\n";

PlayerLineup Of(std::vector<Player> players, PlaySpeed speed = PlaySpeed::Normal) {
    return PlayerLineup(std::move(players), speed);
}

// Size is read as a count of places, never past the players present: a huge size gives both
// players, while a negative one, one that is not a number or a missing one gives solo play; a bad
// entry drops only its own player, as UnknownKind keeps "bo"; a comma-separated name is read by
// QSettings as a list and gives an empty name; and keys under [General] are top-level keys, so
// their speed counts while size under [other] is ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values(
        DamagedCase{"Empty", "", Solo()},
        DamagedCase{"NotText", "\0\xff\x01[[[=\n\x80\x81]"s, Solo()},
        DamagedCase{"SevenPlayers", Computers(7, "strong"), Of(std::vector(6, Strong))},
        DamagedCase{"HugeSize", AnnAndStrong + "size=2147483647\n", Of({Ann, Strong})},
        DamagedCase{"NegativeSize", AnnAndStrong + "size=-2\n", Solo()},
        DamagedCase{"SizeNotANumber", AnnAndStrong + "size=two\n", Solo()},
        DamagedCase{"NoSize", AnnAndStrong, Solo()},
        DamagedCase{"SizeBeyondThePlayers", AnnAndStrong + "size=3\n", Of({Ann, Strong})},
        DamagedCase{"UnknownStrength", Computers(2, "godlike"), Solo()},
        DamagedCase{"StrengthInCapitals",
                    AnnAndStrong + "3\\kind=computer\n3\\strength=Strong\n"
                                   "size=3\n",
                    Of({Ann, Strong})},
        DamagedCase{"UnknownKind", "[players]\n1\\kind=robot\n2\\kind=human\n2\\name=bo\nsize=2\n",
                    Of({Player::Human("bo")})},
        DamagedCase{"NoKind", "[players]\n1\\name=ann\nsize=1\n", Solo()},
        DamagedCase{"NameTooLong", "[players]\n1\\kind=human\n1\\name=abcdefghijklmnop\nsize=1\n",
                    Of({Player::Human("abcdefghij")})},
        DamagedCase{"NameWithControls",
                    "[players]\n1\\kind=human\n1\\name=\"a\\t\\r\\nb\\x1c\"\nsize=1\n",
                    Of({Player::Human("a b ")})},
        DamagedCase{"NameNotUtf8", "[players]\n1\\kind=human\n1\\name=a\xff\nsize=1\n",
                    Of({Player::Human("a?")})},
        DamagedCase{"NameAList", "[players]\n1\\kind=human\n1\\name=ann, bo\nsize=1\n",
                    Of({Player::Human("")})},
        DamagedCase{"NameANumberVariant",
                    "[players]\n1\\kind=human\n1\\name=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                    "size=1\n",
                    Of({Player::Human("")})},
        DamagedCase{"ComputerWithAName",
                    "[players]\n1\\kind=computer\n1\\strength=strong\n1\\name=hal\nsize=1\n",
                    Of({Strong})},
        DamagedCase{"UnknownSpeed", "speed=warp\n" + AnnAndStrong + "size=2\n", Of({Ann, Strong})},
        DamagedCase{"SpeedAsANumber", "speed=2\n", Solo()},
        DamagedCase{"OnlyTheSpeed", "speed=fast\n", PlayerLineup({}, PlaySpeed::Fast)},
        DamagedCase{"KeysOfNoUse", "[General]\nspeed=instant\nfoo=bar\n[other]\nsize=3\n",
                    PlayerLineup({}, PlaySpeed::Instant)}),
    [](const auto& row) { return std::string(row.param.Name); });

// A damaged file is no lock: the choice saved over it reads back.
TEST_F(LineupSettingsTest, SavingReplacesADamagedFile) {
    std::filesystem::create_directories(Dir / "zorbalo");
    // The damaged bytes sit at the real settings path, which SaveLineup has to write over.
    Dir.Write("zorbalo/zorbalo.conf", "\0\xff[[=\n\x80"s);
    const PlayerLineup lineup({Ann, Strong}, PlaySpeed::Fast);
    ASSERT_TRUE(ui::SaveLineup(lineup));
    EXPECT_EQ(ui::LoadLineup(), lineup);
}

TEST_F(LineupSettingsTest, SavingWhereNoFolderCanBeMadeFails) {
    // A file named zorbalo takes the place of the folder, so saving fails and loading falls back
    // to solo play.
    Dir.Write("zorbalo", "a file where the folder would be");
    EXPECT_FALSE(ui::SaveLineup(Of({Ann})));
    EXPECT_EQ(ui::LoadLineup(), Solo());
}

} // namespace
} // namespace zorbalo::testing
