// SPDX-License-Identifier: GPL-3.0-or-later
// The play directory: first start, refreshing the installed files, the player's files kept,
// `--dir`, and the error box that stops a start which cannot play.
#include "ui/PlayDirectory.h"

#include "ModalScript.h"
#include "ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace zorbalo::testing {
namespace {

using ui::ChoosePlayDirectory;
using ui::EnterPlayDirectory;
using ui::PreparePlayDirectory;

// fromStdString reads the bytes of path.string() as UTF-8.
QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Sets the modification time to now minus days; the file is opened first because setFileTime works
// on an open file, and a failed open returns from this helper only.
void Age(const std::filesystem::path& path, int days) {
    QFile file(Q(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addDays(-days),
                     QFileDevice::FileModificationTime);
}

// The installed data as a package delivers it, ten days old.
class PlayDirectoryTest : public ::testing::Test {
protected:
    // The installed files are aged 10 days, so a play copy aged 20 counts as older and one aged 5
    // as newer.
    void SetUp() override {
        std::filesystem::create_directories(Data.Path);
        for (const auto& [name, bytes] : Installed) {
            Data.Write(name, bytes);
            Age(Data / name, 10);
        }
    }
    const std::vector<std::pair<std::string, std::string>> Installed{
        {"wurf1.bmp", "installed die"},
        {"wurf1@2x.bmp", "installed die at 2x"},
        {"ZORBALOHELP.HLP", "installed help"},
        {"khighs.dat", "delivered highscores"},
    };
    // Data is the installed data folder; Home serves as a home, a data home or a folder given to
    // --dir, depending on the test.
    TempDir Data;
    TempDir Home;
};

struct PlayFile {
    std::string Name;
    std::string Bytes;
    int AgeInDays;
};

// Before is written into the play folder with its ages; After lists names with their expected
// bytes, and files not listed are not compared, except that every .old file must appear here.
struct PrepareCase {
    const char* Name;
    std::vector<PlayFile> Before;
    std::vector<std::pair<std::string, std::string>> After;
};

TEST_F(PlayDirectoryTest, PreparingCopiesWhatIsMissingOrOlderAndKeepsThePlayersFiles) {
    // Trace of the third case: wurf1.bmp at 20 days is older than the installed copy at 10, so it
    // is refreshed, but because its bytes already match the installed ones no wurf1.bmp.old may
    // appear.
    const std::vector<PrepareCase> cases{
        {"first start copies everything",
         {},
         {{"wurf1.bmp", "installed die"},
          {"wurf1@2x.bmp", "installed die at 2x"},
          {"ZORBALOHELP.HLP", "installed help"},
          {"khighs.dat", "delivered highscores"}}},
        {"older pictures and help are refreshed, the player's copies kept",
         {{"wurf1.bmp", "old die", 20}, {"ZORBALOHELP.HLP", "old help", 20}},
         {{"wurf1.bmp", "installed die"},
          {"ZORBALOHELP.HLP", "installed help"},
          {"wurf1.bmp.old", "old die"},
          {"ZORBALOHELP.HLP.old", "old help"}}},
        {"an older copy with the installed bytes is kept no second time",
         {{"wurf1.bmp", "installed die", 20}},
         {{"wurf1.bmp", "installed die"}}},
        {"a copy as new as the installed file is left alone",
         {{"wurf1.bmp", "copied die", 5}},
         {{"wurf1.bmp", "copied die"}}},
        {"the player's highscores survive even when older",
         {{"khighs.dat", "my highscores", 400}},
         {{"khighs.dat", "my highscores"}}},
        {"a saved game and other files stay as they are",
         {{"save.dat", "my game", 1}, {"notes.txt", "mine", 1}},
         {{"save.dat", "my game"}, {"notes.txt", "mine"}, {"khighs.dat", "delivered highscores"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir play;
        // The play folder sits two levels below the temporary one, so removing it for the
        // first-start case still leaves its parent in place.
        const auto dir = play / "share" / "zorbalo";
        std::filesystem::create_directories(dir);
        for (const auto& file : c.Before) {
            std::ofstream(dir / file.Name, std::ios::binary) << file.Bytes;
            Age(dir / file.Name, file.AgeInDays);
        }
        // With nothing to put in it, the folder is removed, so the first-start case also checks
        // that preparing creates it.
        if (c.Before.empty()) std::filesystem::remove(dir);
        // An empty string is how PreparePlayDirectory reports success.
        EXPECT_EQ(PreparePlayDirectory(Q(dir), Q(Data.Path)), "");
        for (const auto& [name, bytes] : c.After) {
            std::ifstream in(dir / name, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "wurf1.bmp.part"));
        // Each .old file found must be named in After; an unexpected one would mean a backup was
        // made although the player's bytes were unchanged.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const auto name = entry.path().filename().string();
            if (!name.ends_with(".old")) continue;
            EXPECT_TRUE(std::any_of(c.After.begin(), c.After.end(),
                                    [&](const auto& file) { return file.first == name; }))
                << name << " kept without a change of the player's";
        }
    }
}

// If the refreshed copy took the current time instead of the installed one, the update aged one
// day would look older than the copy and would not be copied on the second run.
TEST_F(PlayDirectoryTest, ARefreshedCopyKeepsTheInstalledTimeSoAnUpdateIsSeenAsNewer) {
    const auto dir = Home / "zorbalo";
    ASSERT_EQ(PreparePlayDirectory(Q(dir), Q(Data.Path)), "");
    // The first run has to copy, because the play folder does not exist yet, so this compares the
    // times of a fresh copy.
    EXPECT_EQ(QFileInfo(Q(dir / "wurf1.bmp")).lastModified(),
              QFileInfo(Q(Data / "wurf1.bmp")).lastModified());
    Data.Write("wurf1.bmp", "updated die");
    Age(Data / "wurf1.bmp", 1);
    ASSERT_EQ(PreparePlayDirectory(Q(dir), Q(Data.Path)), "");
    std::ifstream in(dir / "wurf1.bmp", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "updated die");
}

TEST_F(PlayDirectoryTest, APlayDirectoryThatCannotBeCreatedOrWrittenIsNamed) {
    // A regular file called "file", used below as a path that cannot be a folder.
    Home.Write("file", "not a directory");
    // /proc refuses new files even to root, who passes every permission check.
    const std::vector<std::pair<const char*, QString>> cases{
        {"below a file", Q(Home / "file" / "zorbalo")},
        {"a file itself", Q(Home / "file")},
        {"not writable", QStringLiteral("/proc")},
    };
    for (const auto& [name, dir] : cases) {
        SCOPED_TRACE(name);
        const QString error = PreparePlayDirectory(dir, Q(Data.Path));
        // The error must quote the folder it could not create or write, whichever of the three it
        // was.
        EXPECT_TRUE(error.contains("\"" + dir + "\"")) << error.toStdString();
    }
}

TEST_F(PlayDirectoryTest, TheDefaultIsTheDataHomeSeededFromTheFirstDataFolderThatHoldsData) {
    const ScopedEnv dataHome("XDG_DATA_HOME", Q(Home / "data").toUtf8());
    // The first data folder does not exist, so the play folder under the data home must be seeded
    // from the second one, which the khighs.dat check below confirms.
    const auto play = ChoosePlayDirectory({"zorbalo"}, {Q(Home / "nowhere"), Q(Data.Path)});
    EXPECT_EQ(play.Error, "");
    EXPECT_EQ(play.Path, Q(Home / "data" / "zorbalo"));
    EXPECT_TRUE(std::filesystem::exists(Home / "data" / "zorbalo" / "khighs.dat"));

    // When no data folder holds data, the error names the folder that was searched.
    const auto lost = ChoosePlayDirectory({"zorbalo"}, {Q(Home / "nowhere")});
    EXPECT_TRUE(lost.Error.contains(Q(Home / "nowhere"))) << lost.Error.toStdString();
}

// For every case the chosen path is exactly the one given; the error text has to contain either
// the faulty folder or "--dir" when no folder follows it.
TEST_F(PlayDirectoryTest, DirPlaysInTheGivenFolderAsItIs) {
    const ScopedEnv dataHome("XDG_DATA_HOME", Q(Home / "data").toUtf8());
    Home.Write("file", "not a directory");
    struct DirCase {
        const char* Name;
        QStringList Arguments;
        QString Path;
        QString ErrorNames; // empty when the game can play
    };
    // An unknown argument before --dir does not stop it being found, and "--dir=" with nothing
    // after it counts as no folder given.
    const std::vector<DirCase> cases{
        {"an existing folder", {"zorbalo", "--dir", Q(Home.Path)}, Q(Home.Path), ""},
        {"after an unknown argument",
         {"zorbalo", "--fast", "--dir", Q(Home.Path)},
         Q(Home.Path),
         ""},
        {"a missing folder",
         {"zorbalo", "--dir", Q(Home / "missing")},
         Q(Home / "missing"),
         Q(Home / "missing")},
        {"a file", {"zorbalo", "--dir", Q(Home / "file")}, Q(Home / "file"), Q(Home / "file")},
        {"no folder given", {"zorbalo", "--dir"}, "", "--dir"},
        {"with an equals sign", {"zorbalo", "--dir=" + Q(Home.Path)}, Q(Home.Path), ""},
        {"an empty one after an equals sign", {"zorbalo", "--dir="}, "", "--dir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto play = ChoosePlayDirectory(c.Arguments, {Q(Data.Path)});
        EXPECT_EQ(play.Path, c.Path);
        if (c.ErrorNames.isEmpty())
            EXPECT_EQ(play.Error, "");
        else
            EXPECT_TRUE(play.Error.contains(c.ErrorNames)) << play.Error.toStdString();
    }
    // Home still holds only "file", so choosing a --dir folder copied nothing into it.
    EXPECT_EQ(Home.Entries(), std::vector<std::string>{"file"}) << "nothing copied";
    // The data home is never created either while --dir is in use.
    EXPECT_FALSE(std::filesystem::exists(Home / "data")) << "the default was not prepared";
}

// A folder given to --dir is the game's, even one that looks like an option of the toolkit's.
TEST(PlayDirectoryArguments, TheGameTakesItsOwnBeforeTheToolkitReadsTheRest) {
    // Given is the raw argv, Game the arguments expected from GameArguments, and Toolkit the argv
    // expected for the toolkit, without its closing null.
    struct Row {
        const char* Name;
        std::vector<std::string> Given;
        QStringList Game;
        std::vector<std::string> Toolkit;
    };
    // In the second row "-reverse" is taken as the folder for --dir and kept from the toolkit,
    // while "-platform xcb" still reaches it; the program name goes to the toolkit only.
    const std::vector<Row> rows{
        {"none", {"zorbalo"}, {}, {"zorbalo"}},
        {"a folder named like an option",
         {"zorbalo", "--dir", "-reverse", "-platform", "xcb"},
         {"--dir", "-reverse"},
         {"zorbalo", "-platform", "xcb"}},
        {"with an equals sign",
         {"zorbalo", "--dir=-style", "-x"},
         {"--dir=-style"},
         {"zorbalo", "-x"}},
        {"no folder", {"zorbalo", "--dir"}, {"--dir"}, {"zorbalo"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The copy supplies writable char buffers for argv and lives for the whole loop step, so
        // the pointers stay valid during both calls.
        std::vector<std::string> storage = row.Given;
        std::vector<char*> argv;
        for (auto& argument : storage)
            argv.push_back(argument.data());
        const int argc = static_cast<int>(argv.size());
        EXPECT_EQ(ui::GameArguments(argc, argv.data()), row.Game);
        const auto toolkit = ui::ToolkitArguments(argc, argv.data());
        ASSERT_FALSE(toolkit.empty());
        // The toolkit list ends in a null pointer, as a C argv does.
        EXPECT_EQ(toolkit.back(), nullptr);
        EXPECT_EQ(std::vector<std::string>(toolkit.begin(), toolkit.end() - 1), row.Toolkit);
    }
}

// Relative base folders are ignored, as the XDG rules say: the game plays under the home folder.
TEST_F(PlayDirectoryTest, ARelativeDataHomeIsIgnored) {
    // Both a relative path and an empty value are ignored, so the play folder falls back to the
    // home folder's .local/share.
    for (const char* relative : {"data", ""}) {
        SCOPED_TRACE(relative);
        const ScopedEnv dataHome("XDG_DATA_HOME", relative);
        const ScopedEnv home("HOME", Q(Home.Path).toUtf8());
        const auto play = ChoosePlayDirectory({"zorbalo"}, {Q(Data.Path)});
        EXPECT_EQ(play.Error, "");
        EXPECT_EQ(play.Path, Q(Home / ".local" / "share" / "zorbalo"));
    }
}

TEST_F(PlayDirectoryTest, AStartThatCannotPlayShowsTheErrorBoxAndStaysWhereItWas) {
    Home.Write("file", "not a directory");
    // The data home is a regular file, so the play folder below it cannot be created.
    const ScopedEnv dataHome("XDG_DATA_HOME", Q(Home / "file").toUtf8());
    const QString before = QDir::currentPath();
    ModalScript script;
    // The answer is queued before the call, because EnterPlayDirectory blocks inside the error box
    // until something closes it.
    script.Press(QMessageBox::Ok);
    EXPECT_FALSE(EnterPlayDirectory({"zorbalo"}, {Q(Data.Path)}));
    ASSERT_EQ(script.Seen.size(), 1u);
    EXPECT_EQ(script.Seen[0].Title, "zorbalo v2.1");
    EXPECT_EQ(script.Seen[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(script.Seen[0].Text,
              "Cannot create the play directory \"" + Q(Home / "file" / "zorbalo") + "\".");
    // A start that cannot play leaves the working folder where it was.
    EXPECT_EQ(QDir::currentPath(), before);

    // A second ScopedEnv on the same variable sets a usable data home for the rest of the test.
    const ScopedEnv goodHome("XDG_DATA_HOME", Q(Home / "data").toUtf8());
    EXPECT_TRUE(EnterPlayDirectory({"zorbalo"}, {Q(Data.Path)}));
    // A start that can play moves the working folder into the play folder.
    EXPECT_EQ(QDir::currentPath(), Q(Home / "data" / "zorbalo"));
    EXPECT_EQ(script.Seen.size(), 1u) << "no box when the game can play";
    // The working folder is set back so that later tests do not run inside a temporary folder.
    QDir::setCurrent(before);
}

} // namespace
} // namespace zorbalo::testing
