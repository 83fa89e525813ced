// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over a long session: the game's windows in one process play game after game through
// their click handlers, every box answered as a player would; resident memory after the first
// game and after 10,000 throws.
#include "Goal.h"
#include "PlayDirectory.h"
#include "ProcStatus.h"
#include "ui/GameWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <fstream>

namespace {

using namespace zorbalo;

// Closes every modal window once its own event loop runs: the default button of a box, a name
// and "done" in the name entry, "back" in the table.
class Player : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isModal()) return false;
        QTimer::singleShot(0, this, [guarded = QPointer<QDialog>(dialog)] {
            if (!guarded || !guarded->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(guarded.data())) {
                auto* button = box->defaultButton() ? box->defaultButton() : box->buttons().first();
                button->click();
            } else if (auto* entry = qobject_cast<ui::NameEntryDialog*>(guarded.data())) {
                entry->Widgets().NameEdit->setText("bench");
                entry->Widgets().DoneButton->click();
            } else if (auto* table = qobject_cast<ui::HighscoreDialog*>(guarded.data())) {
                table->Widgets().BackButton->click();
            } else {
                guarded->reject();
            }
        });
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const long throwsToPlay = argc > 1 ? std::stol(argv[1]) : 10000;
    bench::PlayDirectory play(ZORBALO_ASSETS_DIR);
    QDir::setCurrent(QString::fromStdString(play.Path().string()));

    ui::GameWindows windows;
    ui::MainWindow& main = windows.Main;
    main.show();
    Player player;
    app.installEventFilter(&player);
    QCoreApplication::processEvents();

    const Game& game = main.CurrentGame();
    auto paint = [] { QCoreApplication::processEvents(); };
    long throws = 0, afterFirstGame = 0;
    int games = 0, turn = 0;
    while (throws < throwsToPlay) {
        // Every fourth turn uses all three throws with a hold between, the others one.
        const int throwsThisTurn = turn % 4 == 3 ? 3 : 1;
        for (int t = 0; t < throwsThisTurn; ++t) {
            main.Widgets().ThrowButton->click();
            paint();
            ++throws;
            if (t == 0 && throwsThisTurn > 1) {
                main.Widgets().DiceImages[0]->OnClick();
                paint();
            }
        }
        for (const auto& category : Categories) {
            if (game.IsFilled(category.Id)) continue;
            main.Widgets().CategoryButtons[IndexOf(category.Id)]->OnClick();
            paint();
            break;
        }
        ++turn;
        if (game.State().Card().Counters.FilledCount == CategoryCount) {
            ++games;
            turn = 0;
            if (games == 1) {
                afterFirstGame = bench::ResidentKiB();
                throws = 0; // the 10,000 are counted from here
            }
            // A complete card: the next press starts a new game.
            main.Widgets().ThrowButton->click();
            paint();
        }
    }
    const long afterAll = bench::ResidentKiB();
    const double growthMiB = static_cast<double>(afterAll - afterFirstGame) / 1024.0;
    std::printf("memory: %ld throws in %d games after the first, in one process\n", throws,
                games - 1);
    std::printf("  RSS after the first game:  %8.1f MiB\n", afterFirstGame / 1024.0);
    std::printf("  RSS after %ld throws:     %8.1f MiB\n", throws, afterAll / 1024.0);
    bench::PrintGoal(bench::Format("RSS growth over %ld throws", throws),
                     bench::Format("%+.2f MiB", growthMiB), "<= +0.25 MiB",
                     bench::AtMost(growthMiB, 0.25));
    return 0;
}
