// SPDX-License-Identifier: GPL-3.0-or-later
// The history module is one of the game's files: when it is missing or damaged, the player learns
// why, once for the games played and each time the statistics are asked for, and plays on.
#include "UiFixture.h"
#include "ui/HistoryModuleLoader.h"
#include "ui/history/StatisticsWindow.h"

#include <fstream>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

struct BrokenModule {
    const char* Name;
    // Puts the module's file in place, or leaves it out.
    void (*Make)(const std::filesystem::path& file);
    // Part of the reason the box gives.
    const char* Reason;
};

void PrintTo(const BrokenModule& module, std::ostream* out) {
    *out << module.Name;
}

const BrokenModule BrokenModules[] = {
    {"Missing", [](const std::filesystem::path&) {}, "zorbalo-history.so is missing."},
    {"NotALibrary",
     [](const std::filesystem::path& file) { std::ofstream(file) << "an unfinished download"; },
     "Cannot load library"},
    // A real library, but not the game's: it has no entry for the game to call.
    {"AnotherLibrary",
     [](const std::filesystem::path& file) {
         std::filesystem::copy_file(ZORBALO_OTHER_LIBRARY, file);
     },
     "zorbalo-history.so is not the game's history module."},
    // Qt plugins: the module built for another version of its interface, and another program's.
    {"OtherInterfaceVersion",
     [](const std::filesystem::path& file) {
         std::filesystem::copy_file(ZORBALO_OTHER_VERSION_PLUGIN, file);
     },
     "zorbalo-history.so is not the game's history module."},
    {"OtherProgramsPlugin",
     [](const std::filesystem::path& file) {
         std::filesystem::copy_file(ZORBALO_OTHER_PROGRAM_PLUGIN, file);
     },
     "zorbalo-history.so is not the game's history module."},
};

class HistoryModuleTest : public UiTest, public ::testing::WithParamInterface<BrokenModule> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::filesystem::create_directories(ModuleFile().parent_path());
        GetParam().Make(ModuleFile());
        ui::UseHistoryModuleFile(QString::fromStdString(ModuleFile().string()));
    }
    void TearDown() override {
        ui::UseHistoryModuleFile({});
        UiTest::TearDown();
    }
    std::filesystem::path ModuleFile() const { return Dir.Path / "lib" / "zorbalo-history.so"; }
    QString TotalWhenAsked;
    // A whole game of 62 points, below every highscore, and the boxes at its end.
    void PlayAGame(bool moduleBoxExpected) {
        for (const auto& category : Categories)
            if (category.Id != C::Chance) Turn({1, 2, 3, 4, 6}, category.Id);
        // The box shows over the board with the last entry in it.
        if (moduleBoxExpected)
            Script->Then([this](QDialog* box) {
                TotalWhenAsked = Main->Widgets().TotalCell->Caption();
                PressButton(box, QMessageBox::Ok);
            });
        Script->Press(QMessageBox::Ok); // Congratulation
        Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
        Turn({1, 2, 3, 4, 6}, C::Chance);
        EXPECT_TRUE(Script->Done());
    }
    void ExpectModuleBox(const SeenModal& box) {
        EXPECT_EQ(box.Title, "zorbalo v2.1");
        EXPECT_EQ(box.Icon, QMessageBox::Warning);
        EXPECT_TRUE(box.Text.startsWith("The game history and the statistics cannot be used, "
                                        "because a part of zorbalo is missing or damaged:\n"))
            << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(QString::fromStdString(ModuleFile().string())))
            << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(GetParam().Reason)) << box.Text.toStdString();
        EXPECT_TRUE(box.Text.endsWith("\n\nThe game goes on without them."));
    }
};

TEST_P(HistoryModuleTest, IsReportedAndTheGameGoesOnWithoutHistory) {
    Start();
    PlayAGame(true);
    ASSERT_EQ(Script->Seen.size(), 3u); // the module's box, Congratulation, the highscores
    ExpectModuleBox(Script->Seen[0]);
    EXPECT_EQ(Script->Seen[1].Title, "Congratulation");
    EXPECT_EQ(TotalWhenAsked.toStdString(), "62");
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "62");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path / "history.sqlite"));
    // A plugin not the game's is refused from what its file says, before any of its code runs.
    EXPECT_FALSE(qEnvironmentVariableIsSet("ZORBALO_FOREIGN_PLUGIN_RAN"));

    // Asked for, the statistics say it again, and no window opens.
    Script->Press(QMessageBox::Ok);
    Main->ShowStatistics();
    ASSERT_EQ(Script->Seen.size(), 4u);
    ExpectModuleBox(Script->Seen[3]);
    EXPECT_EQ(Main->findChild<ui::StatisticsWindow*>(), nullptr);

    // The next game ends as any game does, without a word more about it.
    Click(Main->Widgets().ThrowButton);
    PlayAGame(false);
    EXPECT_EQ(Script->Seen.size(), 6u);
    EXPECT_EQ(Script->Unexpected, 0);
}

INSTANTIATE_TEST_SUITE_P(Broken, HistoryModuleTest, ::testing::ValuesIn(BrokenModules),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace zorbalo::testing
