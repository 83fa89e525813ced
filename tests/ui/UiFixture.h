// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows in a fresh play directory, with scripted dice and scripted answers.
#pragma once

#include "ModalScript.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDir.h"
#include "ui/GameWindows.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zorbalo::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        // Each file in ZORBALO_ASSETS_DIR is copied into the fresh TempDir, which then becomes the
        // current directory, so anything the windows open or write by a relative path lands in
        // that directory. No window exists until Start is called.
        for (const auto& entry : std::filesystem::directory_iterator(ZORBALO_ASSETS_DIR))
            std::filesystem::copy_file(entry.path(), Dir.Path / entry.path().filename());
        Previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Dir.Path.string()));
    }
    ~UiTest() override {
        // The script is dropped first and then the windows, while the play directory is still
        // current. Dir is a member, so it is destroyed only after this body has restored the
        // previous directory.
        Script.reset();
        Windows_.reset();
        QDir::setCurrent(Previous_);
    }

    // The windows in the order of start-up; error boxes on the way go through the script.
    void Start() {
        // The windows draw every throw from Dice, so faces pushed by Throw decide what they show.
        // Main and the other raw pointers stay null until this call, so every helper below needs
        // Start first.
        Windows_ = std::make_unique<ui::GameWindows>(&Dice);
        Main = &Windows_->Main;
        HighscoreWindow = &Windows_->Highscores;
        NameEntry = &Windows_->NameEntry();
        AboutBox = &Windows_->About();
        Main->show();
        // An ASSERT in a void helper only leaves Start; the test must stop on its own if the
        // window never becomes exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main));
    }

    const Game& G() const { return Main->CurrentGame(); }
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The faces are queued before the click, so the throw the click starts shows exactly them,
    // e.g. Throw({6, 6, 6, 6, 6}).
    void Throw(std::initializer_list<std::int32_t> faces) {
        Dice.Push(faces);
        Click(Main->Widgets().ThrowButton);
    }
    ui::Panel* Button(CategoryId c) { return Main->Widgets().CategoryButtons[IndexOf(c)]; }
    ui::Panel* Cell(CategoryId c) { return Main->Widgets().PointsCells[IndexOf(c)]; }
    void Enter(CategoryId c) { Click(Button(c)); }
    // A whole turn with no dice held: one throw of the given dice, then an entry into c.
    void Turn(const Dice5& dice, CategoryId c) {
        Throw({dice[0], dice[1], dice[2], dice[3], dice[4]});
        Enter(c);
    }
    void Move(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }
    QStringList TableRows() const {
        QStringList rows;
        // The labels come in pairs, and each pair becomes one row joined by a space, so 20 labels
        // give 10 rows.
        for (std::size_t line = 0; line < HighscoreWindow->Widgets().LineLabels.size(); line += 2)
            rows << HighscoreWindow->Widgets().LineLabels[line]->text() + " " +
                        HighscoreWindow->Widgets().LineLabels[line + 1]->text();
        return rows;
    }

    TempDir Dir;
    ScriptedDice Dice;
    std::unique_ptr<ModalScript> Script = std::make_unique<ModalScript>();
    std::unique_ptr<ui::GameWindows> Windows_;
    ui::MainWindow* Main = nullptr;
    ui::HighscoreDialog* HighscoreWindow = nullptr;
    ui::NameEntryDialog* NameEntry = nullptr;
    ui::AboutDialog* AboutBox = nullptr;

private:
    QString Previous_;
};

} // namespace zorbalo::testing
