// SPDX-License-Identifier: GPL-3.0-or-later
// The history seen from the windows: a game played to the end in the statistics, the CSV export,
// and a damaged history reported once.
#include "ScopedEnv.h"
#include "UiFixture.h"
#include "coach/ExpectationsCache.h"
#include "coach/Strength.h"
#include "store/HighscoreFile.h"
#include "store/History.h"
#include "ui/CoachWindow.h"
#include "ui/history/StatisticsCharts.h"
#include "ui/history/StatisticsWindow.h"

#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <random>
#include <sqlite3.h>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class StatisticsTest : public UiTest {
protected:
    ui::StatisticsWindow* OpenStatistics() {
        Main->ShowStatistics();
        auto* window = Main->findChild<ui::StatisticsWindow*>();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    static QString CellText(QTableWidget* table, int row, int column) {
        auto* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    std::filesystem::path HistoryFile() const { return Dir / "history.sqlite"; }
    // The coach's caches in the test's own folder, so that the figures of optimal play are read
    // from and written to no folder other tests share; with a copy of the shared table, or none.
    // Returns the figures' cache file.
    std::filesystem::path OwnCaches(bool table) {
        const auto folder = Dir / "cache";
        std::filesystem::create_directories(folder);
        if (table)
            std::filesystem::copy_file(std::filesystem::path(ZORBALO_COACH_TEST_CACHE_HOME) /
                                           "zorbalo" / "coach-table.bin",
                                       folder / "coach-table.bin");
        Main->CoachCachePath = folder / "coach-table.bin";
        return coach::ExpectationsCachePath(Main->CoachCachePath);
    }
    static int Row(C c) { return static_cast<int>(IndexOf(c)); }
    // 300 games over two days that fill the histogram's sixteen bands, from 100 to 259 points.
    void RecordSpreadHistory() {
        std::vector<store::FinishedGame> games(300);
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int32_t> score(100, 259);
        for (std::size_t i = 0; i < games.size(); ++i) {
            games[i].EndedAt = 1'797'000'000 + static_cast<std::int64_t>(i) * 600;
            games[i].FinalScore = i == 0 ? 100 : i == 1 ? 259 : score(random);
        }
        store::History(HistoryFile()).RecordAll(games);
    }
    // Twelve low entries; the thirteenth, chance, ends the game with 62 points.
    void PlayAllButTheLastEntry() {
        for (const auto& category : Categories)
            if (category.Id != C::Chance) Turn({1, 2, 3, 4, 6}, category.Id);
    }
};

TEST_F(StatisticsTest, AGamePlayedToTheEndIsRecordedOnceAndShown) {
    Start();
    // The same low dice in every category: 62 points, below every highscore.
    const Dice5 dice{1, 2, 3, 4, 6};
    PlayAllButTheLastEntry();
    EXPECT_FALSE(std::filesystem::exists(HistoryFile())) << "opened before the game ended";
    Script->Press(QMessageBox::Ok); // Congratulation
    Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn(dice, C::Chance);
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "62");

    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "zorbalo statistics");
    EXPECT_EQ(window->Widgets().GamesValue->text(), "1");
    EXPECT_EQ(window->Widgets().AverageValue->text(), "62.0");
    EXPECT_EQ(window->Widgets().BestValue->text(), "62");
    EXPECT_EQ(window->Widgets().UpperBonusValue->text(), "0%");
    EXPECT_EQ(CellText(window->Widgets().LastGames, 0, 1), "62");
    EXPECT_EQ(CellText(window->Widgets().LastGames, 1, 1), "");
    EXPECT_EQ(
        CellText(window->Widgets().CategoryTable, static_cast<int>(IndexOf(C::SmallStraight)), 0),
        "small straight");
    EXPECT_EQ(
        CellText(window->Widgets().CategoryTable, static_cast<int>(IndexOf(C::SmallStraight)), 1),
        "30.0");
    EXPECT_EQ(CellText(window->Widgets().CategoryTable, static_cast<int>(IndexOf(C::Fives)), 1),
              "0.0");

    // Undo is refused after the end and the next throw starts a new game: nothing more is recorded.
    Script->Press(QMessageBox::Ok);
    Main->Undo();
    Click(Main->Widgets().ThrowButton);
    Throw({6, 6, 6, 6, 6});
    Enter(C::Zorbalo);
    window->Refresh();
    EXPECT_EQ(window->Widgets().GamesValue->text(), "1");

    const auto games = store::History(HistoryFile()).ReadAll();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].FinalScore, 62);
    EXPECT_EQ(games[0].Points,
              (std::array<std::int32_t, 13>{1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16}));
    EXPECT_FALSE(games[0].LoadedFromSave);
    EXPECT_EQ(games[0].CoachOpen, false);
    EXPECT_EQ(games[0].PointsLost, std::nullopt);
    EXPECT_EQ(Script->Unexpected, 0);
}

TEST_F(StatisticsTest, AGameLoadedFromTheSavedGameIsRecordedAsSuchWhileTheWindowIsOpen) {
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Widgets().GamesValue->text(), "0");
    EXPECT_EQ(window->Widgets().BestValue->text(), QStringLiteral("\u2014"));
    const Dice5 dice{1, 2, 3, 4, 6};
    PlayAllButTheLastEntry();
    Script->Press(QMessageBox::Ok); // game saved!
    Main->SaveGame();
    Script->Press(QMessageBox::Yes); // give up the game under way
    Script->Press(QMessageBox::Ok);  // game loaded!
    Main->LoadGame();
    Script->Press(QMessageBox::Ok);
    Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn(dice, C::Chance);
    EXPECT_EQ(window->Widgets().GamesValue->text(), "1"); // shown again as soon as it was recorded
    const auto games = store::History(HistoryFile()).ReadAll();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].LoadedFromSave);
}

// The export offers the documents folder, never the hidden folder the game plays in.
TEST_F(StatisticsTest, TheExportOffersTheDocumentsFolderElseHome) {
    const QString home = QString::fromStdString((Dir / "home").string());
    ASSERT_TRUE(QDir().mkpath(home));
    const ScopedEnv homeVariable("HOME", home.toUtf8());
    const ScopedEnv noConfig("XDG_CONFIG_HOME"); // no user-dirs.dirs of the machine's player
    EXPECT_EQ(ui::StatisticsWindow::DefaultExportFile(), home + "/history.csv");
    ASSERT_TRUE(QDir(home).mkdir("Documents"));
    EXPECT_EQ(ui::StatisticsWindow::DefaultExportFile(), home + "/Documents/history.csv");
}

TEST_F(StatisticsTest, TheCsvExportHoldsTheRecordedGames) {
    store::FinishedGame first;
    first.EndedAt = 1'781'234'567;
    first.FinalScore = 262;
    first.Points = {3, 6, 9, 12, 15, 18, 22, 0, 25, 30, 40, 0, 22};
    first.UpperBonus = 35;
    store::FinishedGame second = first;
    second.EndedAt += 86'400;
    second.FinalScore = 199;
    second.LoadedFromSave = true;
    store::History(HistoryFile()).RecordAll({first, second});
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Widgets().GamesValue->text(), "2");
    EXPECT_EQ(CellText(window->Widgets().LastGames, 0, 1), "199"); // newest first

    const QString file = QString::fromStdString((Dir / "export.csv").string());
    Script->Press(QMessageBox::Ok);
    ASSERT_TRUE(window->ExportCsv(file));
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "export the history");
    EXPECT_EQ(Script->Seen[0].Text, "2 games were written to\n" + file);
    Script->Seen.clear();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 4); // header, two games, nothing after the last line end
    EXPECT_TRUE(lines[0].startsWith("ended_at,final_score,ones,")) << lines[0].toStdString();
    EXPECT_EQ(lines[1],
              "2026-06-12T03:22:47Z,262,3,6,9,12,15,18,22,0,25,30,40,0,22,35,0,0,,,,1,1,\"\"");
    EXPECT_EQ(lines[2],
              "2026-06-13T03:22:47Z,199,3,6,9,12,15,18,22,0,25,30,40,0,22,35,0,1,,,,1,1,\"\"");
    EXPECT_EQ(lines[3], "");

    // A folder that is not there: the error box names the file, and the window stays.
    Script->Press(QMessageBox::Ok);
    const QString nowhere = QString::fromStdString((Dir / "missing" / "export.csv").string());
    EXPECT_FALSE(window->ExportCsv(nowhere));
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "zorbalo v2.1");
    EXPECT_TRUE(Script->Seen[0].Text.contains(nowhere)) << Script->Seen[0].Text.toStdString();
    EXPECT_TRUE(window->isVisible());
}

// The first highscore after a start offers the history's last name; the next keeps the field.
TEST_F(StatisticsTest, TheFirstHighscoreOffersTheLastNameInTheHistory) {
    {
        store::History history(HistoryFile());
        history.Record({});
        history.NameLastGame("Ann");
    }
    store::HighscoreLines lines;
    for (int place = 0; place < 11; ++place)
        lines.insert(lines.end(), {"Bo", "0"});
    store::WriteHighscoreFile("khighs.dat", lines);
    Start();
    for (const char* next : {"Zoë", "Max"}) {
        SCOPED_TRACE(next);
        const QString offered = next == std::string("Zoë") ? "Ann" : "Zoë";
        PlayAllButTheLastEntry();
        Script->Press(QMessageBox::Ok); // Congratulation
        Script->Then([this, next, offered](QDialog*) {
            EXPECT_EQ(NameEntry->Widgets().NameEdit->text(), offered);
            NameEntry->Widgets().NameEdit->setText(next);
            Click(NameEntry->Widgets().DoneButton);
        });
        Script->Then([](QDialog* highscores) { highscores->accept(); });
        Turn({1, 2, 3, 4, 6}, C::Chance);
        EXPECT_TRUE(Script->Done());
        store::History history(HistoryFile());
        EXPECT_EQ(history.LastName(), next);
        EXPECT_EQ(history.ReadAll().back().HighscoreName, next);
        Click(Main->Widgets().ThrowButton); // a new game
    }
}

TEST_F(StatisticsTest, AHistoryLockedByAnotherProgramIsReportedAndPlayGoesOn) {
    store::History(HistoryFile()).RecordAll({});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(HistoryFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Start();
    PlayAllButTheLastEntry();
    // The game is recorded with its last entry, before the boxes that announce its end.
    Script->Press(QMessageBox::Ok); // the history's error
    Script->Press(QMessageBox::Ok); // Congratulation
    Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 3, 4, 6}, C::Chance);
    ASSERT_EQ(Script->Seen.size(), 3u);
    EXPECT_EQ(Script->Seen[0].Title, "zorbalo v2.1");
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Critical);
    EXPECT_TRUE(Script->Seen[0].Text.contains("in use by another program"))
        << Script->Seen[0].Text.toStdString();
    EXPECT_EQ(Script->Seen[1].Title, "Congratulation");

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Click(Main->Widgets().ThrowButton); // a new game
    PlayAllButTheLastEntry();
    Script->Press(QMessageBox::Ok);
    Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 3, 4, 6}, C::Chance);
    EXPECT_EQ(Script->Seen.size(), 5u);
    EXPECT_EQ(store::History(HistoryFile()).ReadAll().size(), 1u);
}

TEST_F(StatisticsTest, ADamagedHistoryIsReportedOnceNamingTheFileAndANewOneStarted) {
    std::mt19937 random(3);
    std::string bytes(2048, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    Dir.Write("history.sqlite", bytes);
    Start();
    Script->Press(QMessageBox::Ok);
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Script->Seen.size(), 1u);
    const auto& box = Script->Seen[0];
    EXPECT_EQ(box.Title, "zorbalo v2.1");
    EXPECT_EQ(box.Icon, QMessageBox::Warning);
    const QString file = QString::fromStdString(HistoryFile().string());
    EXPECT_TRUE(box.Text.contains("\"" + file + "\"")) << box.Text.toStdString();
    EXPECT_TRUE(box.Text.contains("\"" + file + ".damaged-")) << box.Text.toStdString();
    EXPECT_EQ(window->Widgets().GamesValue->text(), "0");

    window->close();
    Main->ShowStatistics(); // the new history opens without a word
    EXPECT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Unexpected, 0);
}

// A right cache of the figures shows them at once: no table loaded, nothing worked out.
TEST_F(StatisticsTest, OptimalPlayIsReadFromItsCacheAtOnce) {
    Start();
    coach::CategoryExpectations cached;
    for (std::size_t i = 0; i < CategoryCount; ++i)
        cached.Points[i] = 1.375 + static_cast<double>(i);
    cached.Points[IndexOf(C::Zorbalo)] = 12.5; // one zorbalo of 50 in four games
    cached.UpperBonus = 7;                     // the bonus in one game of five
    coach::WriteExpectations(OwnCaches(false), cached);

    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->OptimalReady());
    EXPECT_EQ(CellText(window->Widgets().CategoryTable, Row(C::Ones), 2), "1.4");
    EXPECT_EQ(CellText(window->Widgets().CategoryTable, Row(C::Chance), 2), "13.4");
    EXPECT_EQ(CellText(window->Widgets().CategoryTable, Row(C::Zorbalo), 2), "12.5");
    EXPECT_EQ(window->Widgets().CategoryTable->rowSpan(0, 2), 1);
    EXPECT_EQ(window->Widgets().UpperBonusOptimal->text(), "20%");
    EXPECT_EQ(window->Widgets().ZorbaloOptimal->text(), "25%");
    EXPECT_FALSE(window->OptimalCounted());
    EXPECT_EQ(Main->CoachTable().Table(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Main->CoachCachePath)) << "the table was solved";
}

// A cache that is not right is refused: the figures are worked out, with words on how far that
// got, and cached for the next start.
TEST_F(StatisticsTest, OptimalPlayIsWorkedOutAndCachedWhenItsCacheIsWrong) {
#ifdef ZORBALO_SANITIZED_BUILD
    GTEST_SKIP() << "the exact expectations of a whole card take too long under the sanitizers";
#endif
    Start();
    const auto file = OwnCaches(true);
    auto e = coach::CategoryExpectations();
    e.Points[IndexOf(C::Ones)] = 6; // more than five ones
    Dir.Write("cache/category-expectations.bin", coach::EncodeExpectations(e));
    ASSERT_FALSE(coach::ReadExpectations(file));

    // Every text the column's first cell shows, in order.
    QStringList shown;
    Main->ShowStatistics();
    auto* window = Main->findChild<ui::StatisticsWindow*>();
    ASSERT_NE(window, nullptr);
    auto* table = window->Widgets().CategoryTable;
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, window,
                     [&] { shown << CellText(table, 0, 2); });
    ASSERT_FALSE(window->OptimalReady());
    // One cell down the whole column says so, in place of figures.
    shown << CellText(table, 0, 2);
    EXPECT_EQ(table->rowSpan(0, 2), static_cast<int>(CategoryCount));
    EXPECT_EQ(window->Widgets().UpperBonusOptimal->text(), "");
    EXPECT_EQ(window->Widgets().ZorbaloOptimal->text(), "");
    // The column of optimal figures has its heading, straight above it.
    auto* heading = window->findChild<QLabel*>("OptimalHeading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "optimal play");
    EXPECT_EQ(heading->geometry().right(), window->Widgets().UpperBonusOptimal->geometry().right());
    EXPECT_LT(heading->y(), window->Widgets().GamesValue->y());
    QTRY_VERIFY_WITH_TIMEOUT(window->OptimalReady(), 600000);
    EXPECT_TRUE(window->OptimalCounted());

    // The coach's table first, then the count, each from 0% up.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.front(), "working out\nthe coach's table\u2026\n0%");
    const QString counting = "working out\u2026\n";
    const auto between = std::count_if(shown.begin(), shown.end(), [&](const QString& text) {
        return text.startsWith(counting) && text != counting + "0%" && text != counting + "100%";
    });
    EXPECT_GT(between, 0) << shown.join(" | ").toStdString();

    EXPECT_EQ(table->rowSpan(0, 2), 1);
    const std::pair<C, const char*> points[] = {
        {C::Ones, "1.9"},     {C::Sixes, "19.2"},         {C::FullHouse, "22.5"},
        {C::Zorbalo, "16.8"}, {C::LargeStraight, "32.5"}, {C::Chance, "22.0"},
    };
    for (const auto& [category, text] : points)
        EXPECT_EQ(CellText(table, Row(category), 2), text);
    EXPECT_EQ(window->Widgets().UpperBonusOptimal->text(), "68%");
    EXPECT_EQ(window->Widgets().ZorbaloOptimal->text(), "34%");
    // The player's own columns stay as they were: no games yet.
    EXPECT_EQ(CellText(table, Row(C::Chance), 1), "\u2014");
    EXPECT_EQ(window->Widgets().UpperBonusValue->text(), "\u2014");

    // Shown again from memory, without counting again.
    window->Refresh();
    EXPECT_EQ(CellText(table, Row(C::Chance), 2), "22.0");
    // The refused file was replaced by the figures worked out.
    const auto cached = coach::ReadExpectations(file);
    ASSERT_TRUE(cached);
    EXPECT_EQ(QString::number(cached->Points[IndexOf(C::Chance)], 'f', 1), "22.0");
    EXPECT_NEAR(cached->Total(), 253.8252, 5e-5);
}

TEST_F(StatisticsTest, TheWindowFitsTheScreenWithItsButtonsInSight) {
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    const QRect free = window->screen()->availableGeometry();
    ASSERT_LT(free.height(), 809) << "a screen lower than the window's natural height";
    EXPECT_LE(window->height(), free.height());
    EXPECT_LE(window->width(), free.width());
    for (const QWidget* button : std::initializer_list<const QWidget*>{
             window->Widgets().ExportButton, window->Widgets().CloseButton})
        EXPECT_TRUE(window->rect().contains(button->geometry()))
            << button->objectName().toStdString();
}

// With the game at the screen's left edge, the statistics open right of it, top-aligned and
// whole on the screen, as wide as the room beside the game allows; once the player moved the
// window, it opens where they left it. Run on a large screen at 100 %, 150 % and 200 %.
TEST_F(StatisticsTest, TheWindowOpensBesideTheGameAtEveryScale) {
    Start();
    const QRect free = Main->screen()->availableGeometry();
    if (free.width() < 1250) GTEST_SKIP() << "a screen too narrow for two windows side by side";
    Main->move(free.topLeft());
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    const QRect game = Main->frameGeometry();
    const QRect statistics = window->frameGeometry();
    EXPECT_GT(statistics.left(), game.right());
    EXPECT_EQ(statistics.top(), game.top());
    EXPECT_TRUE(free.contains(statistics)) << statistics.x() << "," << statistics.y() << " "
                                           << statistics.width() << "x" << statistics.height();
    // Narrowed at most to the figures and charts: no scrolling sideways.
    const auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);

    window->close();
    const QPoint moved = free.topLeft() + QPoint(40, 30);
    window->move(moved);
    Main->ShowStatistics();
    EXPECT_EQ(window->pos(), moved);
}

// Beside the whole game, its coach's panel included. At 100 % and 150 % the large screen has room
// for the figures and charts there; at 200 % it has not, and the window stays on the screen
// clear of the game's menu.
TEST_F(StatisticsTest, TheWindowOpensBesideTheGameAndItsCoachAtEveryScale) {
    Start();
    const QRect free = Main->screen()->availableGeometry();
    if (free.width() < 1250) GTEST_SKIP() << "a screen too narrow for two windows side by side";
    Main->move(free.topLeft());
    Main->OpenCoach();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    const QRect game = Main->frameGeometry();
    EXPECT_GE(game.width(), ui::CoachPanelWidth + 600);
    const QRect statistics = window->frameGeometry();
    EXPECT_TRUE(free.contains(statistics));
    if (free.width() >= 1700) {
        EXPECT_GT(statistics.left(), game.right());
        EXPECT_EQ(statistics.top(), game.top());
    } else {
        const auto* bar = Main->menuBar();
        QRect menu;
        for (auto* action : bar->actions())
            menu |= bar->actionGeometry(action);
        menu.moveTopLeft(bar->mapToGlobal(menu.topLeft()));
        EXPECT_FALSE(statistics.intersects(menu));
    }
}

// The texts a chart shows: its title, its axes' titles and labels.
QStringList ShownTexts(const QChartView* view) {
    QStringList texts;
    for (const auto* item : view->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            text && text->isVisible())
            texts << text->toPlainText();
    return texts;
}

// Qt Charts cuts a label short with dots where it does not fit its room, or hides it. At 100 %,
// and at 150 % and 200 % in their own test runs, every label shows whole.
TEST_F(StatisticsTest, EveryAxisLabelShowsWholeAtEveryScale) {
    RecordSpreadHistory();
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const auto* scores = window->Widgets().ScoreChart;
    const auto* histogram = window->Widgets().HistogramChart;
    for (const auto* view : {scores, histogram})
        for (const QString& text : ShownTexts(view))
            EXPECT_FALSE(text.contains("...") || text.contains(QChar(0x2026)))
                << view->objectName().toStdString() << ": " << text.toStdString();

    // Each tick of the points and of the time is labelled.
    const QStringList histogramTexts = ShownTexts(histogram);
    QValueAxis* points = nullptr;
    for (auto* axis : histogram->chart()->axes(Qt::Horizontal))
        if (auto* found = qobject_cast<QValueAxis*>(axis)) points = found;
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->min(), 100);
    EXPECT_EQ(points->max(), 260);
    for (double at = points->tickAnchor(); at <= points->max(); at += points->tickInterval())
        EXPECT_TRUE(histogramTexts.contains(QString::number(at))) << at;
    const auto* time = qobject_cast<QDateTimeAxis*>(scores->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(time, nullptr);
    qsizetype dates = 0;
    for (const QString& text : ShownTexts(scores))
        dates += QDateTime::fromString(text, time->format()).isValid() ? 1 : 0;
    EXPECT_EQ(dates, time->tickCount());
}

// The time axis spans the games with a margin and labels them as finely as their span needs.
TEST(ScoreChart, TimeAxisFollowsTheSpanOfTheGames) {
    struct Row {
        const char* Name;
        std::int64_t Span; // seconds from the first game to the last
        QString Format;
        std::int64_t Margin; // seconds before the first game and after the last
    };
    const std::vector<Row> rows{
        {"one evening", 10 * 60, "hh:mm", 30 * 60},
        {"two days", 2 * 86400, "dd MMM hh:mm", 2 * 86400 / 20},
        {"a month", 30 * 86400, "dd MMM", 30 * 86400 / 20},
        {"a year", 365 * 86400, "MMM yyyy", 365 * 86400 / 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        std::vector<store::FinishedGame> games(2);
        games[0].EndedAt = 1'797'000'000;
        games[1].EndedAt = games[0].EndedAt + row.Span;
        std::unique_ptr<QChart> chart(ui::ScoreChartOf(games));
        const auto axes = chart->axes(Qt::Horizontal);
        ASSERT_EQ(axes.size(), 1);
        const auto* time = qobject_cast<QDateTimeAxis*>(axes[0]);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->format(), row.Format);
        EXPECT_EQ(time->min().toSecsSinceEpoch(), games[0].EndedAt - row.Margin);
        EXPECT_EQ(time->max().toSecsSinceEpoch(), games[1].EndedAt + row.Margin);
    }
}

// Two solo games and two at tables, in turns: 100 alone, 250 second to a person, 200 alone, 150
// second to a perfect computer and level with a strong one.
std::vector<store::FinishedGame> MixedHistory() {
    std::vector<store::FinishedGame> games(4);
    const std::int32_t scores[] = {100, 250, 200, 150};
    for (std::size_t i = 0; i < games.size(); ++i) {
        games[i].EndedAt = 1'797'000'000 + static_cast<std::int64_t>(i) * 3600;
        games[i].FinalScore = scores[i];
    }
    games[1].Players = 3;
    games[1].Rank = 2;
    games[1].Opponents = {{true, "casual", 212}, {false, "", 300}};
    games[3].Players = 3;
    games[3].Rank = 2;
    games[3].Opponents = {{true, "perfect", 254}, {true, "strong", 150}};
    return games;
}

TEST_F(StatisticsTest, SoloGamesAreShownFirstAndTheOthersOnRequest) {
    store::History(HistoryFile()).RecordAll(MixedHistory());
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    const auto& w = window->Widgets();
    ASSERT_TRUE(w.GameSetBox->isVisible());
    EXPECT_EQ(w.GameSetBox->accessibleName(), "games shown");
    EXPECT_EQ(w.GameSetLabel->buddy(), w.GameSetBox);
    EXPECT_TRUE(w.GameSetBox->focusPolicy() & Qt::TabFocus);

    struct Row {
        const char* Choice;
        store::GameSet Set;
        const char* Games;
        const char* Average;
        const char* Best;
        const char* Latest;
        bool Strengths;
    };
    const std::vector<Row> rows{
        {"solo games", store::GameSet::Solo, "2", "150.0", "200", "200", false},
        {"games with others", store::GameSet::WithOthers, "2", "200.0", "250", "150", true},
        {"all games", store::GameSet::All, "4", "175.0", "250", "150", true},
    };
    // In the window, as the player is when choosing: the game's arrow keys are the game window's.
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window, 2000);
    ASSERT_EQ(QApplication::activeWindow(), window);
    w.GameSetBox->setFocus();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Choice);
        EXPECT_EQ(w.GameSetBox->currentText(), row.Choice);
        EXPECT_EQ(window->Chosen(), row.Set);
        EXPECT_EQ(w.GamesValue->text(), row.Games);
        EXPECT_EQ(w.AverageValue->text(), row.Average);
        EXPECT_EQ(w.BestValue->text(), row.Best);
        EXPECT_EQ(CellText(w.LastGames, 0, 1), row.Latest);
        EXPECT_EQ(w.StrengthBox->isVisible(), row.Strengths);
        QTest::keyClick(w.GameSetBox, Qt::Key_Down); // the next choice, by the keyboard
    }

    // The computers met, by strength, weakest first.
    const QStringList results[] = {{"beginner", "0", "0", "0", "\u2014"},
                                   {"casual", "1", "0", "0", "100%"},
                                   {"strong", "0", "1", "0", "0%"},
                                   {"perfect", "0", "0", "1", "0%"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(CellText(w.StrengthTable, row, column), results[row][column])
                << row << "," << column;

    // A new reading keeps the choice; the export writes the games shown.
    window->Refresh();
    EXPECT_EQ(window->Chosen(), store::GameSet::All);
    window->Choose(store::GameSet::WithOthers);
    EXPECT_EQ(w.GameSetBox->currentText(), "games with others");
    const QString file = QString::fromStdString((Dir / "export.csv").string());
    Script->Press(QMessageBox::Ok);
    ASSERT_TRUE(window->ExportCsv(file));
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Text, "2 games were written to\n" + file);
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(",highscore_name,players,rank,opponents"));
    EXPECT_TRUE(lines[1].endsWith(",3,2,\"casual:212,human:300\"")) << lines[1].toStdString();
}

// With solo games only there is nothing to choose: the window is as it always was.
TEST_F(StatisticsTest, WithSoloGamesOnlyThereIsNoChoice) {
    auto games = MixedHistory();
    store::History(HistoryFile()).RecordAll({games[0], games[2]});
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Widgets().GameSetBox->isVisible());
    EXPECT_FALSE(window->Widgets().GameSetLabel->isVisible());
    EXPECT_FALSE(window->Widgets().StrengthBox->isVisible());
    EXPECT_EQ(window->Widgets().GamesValue->text(), "2");

    // The first game with others brings the choice, still on solo games.
    store::History(HistoryFile()).Record(games[1]);
    window->Refresh();
    EXPECT_TRUE(window->Widgets().GameSetBox->isVisible());
    EXPECT_EQ(window->Chosen(), store::GameSet::Solo);
    EXPECT_EQ(window->Widgets().GamesValue->text(), "2");
}

TEST(HistoryStrengths, AreTheNamesTheComputersAreChosenBy) {
    ASSERT_EQ(StrengthNames.size(), coach::AllStrengths.size());
    for (std::size_t i = 0; i < coach::AllStrengths.size(); ++i)
        EXPECT_EQ(StrengthNames[i], coach::NameOf(coach::AllStrengths[i]));
}

class TableHistoryTest : public StatisticsTest {
protected:
    // Ann, a casual computer and Bo, each with the same low dice in every category but chance,
    // where Ann throws 16 and the others 30: 62, 76 and 76 points. The computer's moves go to
    // the game straight after Ann's entry, before its own first step is due.
    void PlayAtTable() {
        Main->CurrentGame().NewGame(
            {{"Ann", false, ""}, {"Cy", true, "casual"}, {"Bo", false, ""}});
        for (const auto& category : Categories)
            for (std::size_t seat = 0; seat < 3; ++seat) {
                ASSERT_EQ(G().State().Current, seat);
                const bool last = category.Id == C::Chance && seat > 0;
                const Dice5 dice = last ? Dice5{6, 6, 6, 6, 6} : Dice5{1, 2, 3, 4, 6};
                if (seat == 1) {
                    Dice.Push({dice[0], dice[1], dice[2], dice[3], dice[4]});
                    Main->CurrentGame().Throw();
                    Main->CurrentGame().Enter(category.Id);
                    Main->Mirror();
                } else {
                    Turn(dice, category.Id);
                }
            }
        ASSERT_TRUE(G().State().AllCardsFull());
    }
    // The end's boxes: the results, and the highscore table, which no score here makes.
    void ExpectTheEnd() {
        Script->Press(QMessageBox::Ok);
        Script->Then([](QDialog* table) { table->reject(); });
    }
};

// The end of the game records each human's game with its rank and its opponents, before the
// boxes that announce it.
TEST_F(TableHistoryTest, EachHumanSeatIsRecordedWithItsRankAndOpponents) {
    Start();
    auto* window = OpenStatistics();
    ASSERT_NE(window, nullptr);
    ExpectTheEnd();
    PlayAtTable();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Script->Done(); }));
    EXPECT_EQ(Script->Seen.at(0).Title, "results");
    const auto games = store::History(HistoryFile()).ReadAll();
    ASSERT_EQ(games.size(), 2u) << "a computer's game is not the player's";
    struct Row {
        const char* Name;
        std::int32_t Score;
        std::int32_t Rank;
        std::vector<store::Opponent> Opponents;
    };
    const std::vector<Row> rows{
        {"Ann", 62, 3, {{true, "casual", 76}, {false, "", 76}}},
        {"Bo", 76, 1, {{false, "", 62}, {true, "casual", 76}}}, // level with the computer: first
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Name);
        EXPECT_EQ(games[i].FinalScore, rows[i].Score);
        EXPECT_EQ(games[i].Players, 3);
        EXPECT_EQ(games[i].Rank, rows[i].Rank);
        EXPECT_EQ(games[i].Opponents, rows[i].Opponents);
        EXPECT_EQ(games[i].CoachOpen, false);
        EXPECT_EQ(games[i].PointsLost, std::nullopt);
        EXPECT_FALSE(games[i].LoadedFromSave);
    }
    EXPECT_EQ(games[0].Points[IndexOf(C::Chance)], 16);
    EXPECT_EQ(games[1].Points[IndexOf(C::Chance)], 30);
    EXPECT_EQ(games[0].EndedAt, games[1].EndedAt);
    // The window open meanwhile shows them, the choice still on solo games.
    EXPECT_TRUE(window->Widgets().GameSetBox->isVisible());
    window->Choose(store::GameSet::WithOthers);
    EXPECT_EQ(window->Widgets().GamesValue->text(), "2");
    // Against the casual computer, Bo drew and Ann lost.
    for (const auto& [column, text] : {std::pair{1, "0"}, std::pair{2, "1"}, std::pair{3, "1"}})
        EXPECT_EQ(CellText(window->Widgets().StrengthTable, 1, column), text) << column;
    EXPECT_EQ(Script->Unexpected, 0);
}

// A solo game is recorded by its last entry, and a game under way is no game to record.
TEST_F(TableHistoryTest, NothingIsRecordedForASoloGameNorAGameUnderWay) {
    Start();
    EXPECT_EQ(Main->History().RecordTableGame(), (std::vector<std::optional<std::int64_t>>(1)));
    Main->CurrentGame().NewGame({{"Ann", false, ""}, {"Bo", false, ""}});
    Turn({1, 2, 3, 4, 6}, C::Ones);
    EXPECT_EQ(Main->History().RecordTableGame(), (std::vector<std::optional<std::int64_t>>(2)));
    EXPECT_FALSE(std::filesystem::exists(HistoryFile()));
    EXPECT_EQ(Script->Unexpected, 0);
}

// Every seat's game goes in one record: a locked history is reported once for the table.
TEST_F(TableHistoryTest, ALockedHistoryIsReportedOnceForTheWholeTable) {
    store::History(HistoryFile()).RecordAll({});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(HistoryFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Start();
    Script->Press(QMessageBox::Ok);
    ExpectTheEnd();
    PlayAtTable();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Script->Done(); }));
    ASSERT_EQ(Script->Seen.size(), 3u);
    EXPECT_TRUE(Script->Seen[0].Text.contains("in use by another program"))
        << Script->Seen[0].Text.toStdString();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store::History(HistoryFile()).ReadAll().empty());
}

} // namespace
} // namespace zorbalo::testing
