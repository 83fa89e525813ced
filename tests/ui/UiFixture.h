// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows in a fresh play directory, with scripted dice and scripted answers.
#pragma once

#include "ModalScript.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDir.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zorbalo::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        for (const auto& entry : std::filesystem::directory_iterator(ZORBALO_ASSETS_DIR))
            std::filesystem::copy_file(entry.path(), Dir.Path / entry.path().filename());
        Previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Dir.Path.string()));
    }
    ~UiTest() override {
        Script.reset();
        Form4.reset();
        Form2.reset();
        Form3.reset();
        Main.reset();
        QDir::setCurrent(Previous_);
    }

    // The windows in the order of start-up; error boxes on the way go through the script.
    void Start() {
        Main = std::make_unique<ui::TFMZorbaloMain>(&Dice);
        Form3 = std::make_unique<ui::TForm3>(Main.get(), Main->game().HighscoreFile());
        Form2 = std::make_unique<ui::TForm2>(Main.get(), Main->game(), Form3.get());
        Form4 = std::make_unique<ui::TForm4>(Main.get());
        Main->SetWindows(Form2.get(), Form3.get(), Form4.get());
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    }

    const Game& G() const { return Main->game(); }
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    void Throw(std::initializer_list<std::int32_t> faces) {
        Dice.Push(faces);
        Click(Main->BitBtn1);
    }
    ui::Panel* Button(CategoryId c) { return Main->CategoryButtons[IndexOf(c)]; }
    ui::Panel* Cell(CategoryId c) { return Main->PointsCells[IndexOf(c)]; }
    void Enter(CategoryId c) { Click(Button(c)); }
    void Turn(const Dice5& dice, CategoryId c) {
        Throw({dice[0], dice[1], dice[2], dice[3], dice[4]});
        Enter(c);
    }
    void Move(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }
    QStringList TableRows() const {
        QStringList rows;
        for (std::size_t line = 0; line < Form3->LineLabels.size(); line += 2)
            rows << Form3->LineLabels[line]->text() + " " + Form3->LineLabels[line + 1]->text();
        return rows;
    }

    TempDir Dir;
    ScriptedDice Dice;
    std::unique_ptr<ModalScript> Script = std::make_unique<ModalScript>();
    std::unique_ptr<ui::TFMZorbaloMain> Main;
    std::unique_ptr<ui::TForm3> Form3;
    std::unique_ptr<ui::TForm2> Form2;
    std::unique_ptr<ui::TForm4> Form4;

private:
    QString Previous_;
};

} // namespace zorbalo::testing
