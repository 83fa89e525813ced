// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test expects, in order, as a player would.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <deque>
#include <functional>
#include <vector>

namespace zorbalo::testing {

struct SeenModal {
    QString Name; // objectName of the window, empty for message boxes
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QRect Place;  // where the window opened
    QRect Screen; // the screen's free area
};

class ModalScript : public QObject {
public:
    ModalScript();
    ~ModalScript() override;

    // The next modal window is handed to action, which must close it.
    void Then(std::function<void(QDialog*)> action) { Actions_.push_back(std::move(action)); }
    // Shortcuts: press a message box's button.
    void Press(QMessageBox::StandardButton button);
    bool Done() const { return Actions_.empty(); }

    std::vector<SeenModal> Seen;
    int Unexpected = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Handle(QDialog* dialog);
    std::deque<std::function<void(QDialog*)>> Actions_;
};

void PressButton(QDialog* dialog, QMessageBox::StandardButton button);

} // namespace zorbalo::testing
