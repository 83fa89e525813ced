// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal windows a test expects, in order, as a player would.
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace zorbalo::testing {

// Installing the filter on the application routes the Show event of every object through
// eventFilter, including dialogs that the code under test creates later.
ModalScript::ModalScript() {
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    qApp->removeEventFilter(this);
    // Any action still queued here stands for a modal window the test expected that never opened,
    // and the failure message counts them.
    EXPECT_TRUE(Actions_.empty()) << Actions_.size() << " expected modal windows never came";
}

void PressButton(QDialog* dialog, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr) << "not a message box: " << dialog->objectName().toStdString();
    ASSERT_NE(box->button(button), nullptr) << "the box has no such button";
    box->button(button)->click();
}

void ModalScript::Press(QMessageBox::StandardButton button) {
    Then([button](QDialog* dialog) { PressButton(dialog, button); });
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isModal()) {
            QPointer<QDialog> guarded(dialog);
            // Act from inside the dialog's own event loop, once it runs.
            QTimer::singleShot(0, this, [this, guarded] {
                // The QPointer is null if the dialog was deleted before the zero-delay timer
                // fired, and a dialog that was hidden meanwhile is skipped, so neither case uses
                // up a scripted action.
                if (guarded && guarded->isVisible()) Handle(guarded);
            });
        }
    }
    // Returning false passes the Show event on to the dialog unchanged, so the filter only
    // watches.
    return false;
}

void ModalScript::Handle(QDialog* dialog) {
    // Every modal window handled is recorded, expected or not, so a test can check its title, icon
    // and placement afterwards.
    SeenModal seen{
        dialog->objectName(), dialog->windowTitle(), {},
        QMessageBox::NoIcon,  dialog->geometry(),    dialog->screen()->availableGeometry()};
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        // For message boxes the name is cleared and the text and icon are filled in; other dialogs
        // keep an empty Text and NoIcon.
        seen.Name.clear();
        seen.Text = box->text();
        seen.Icon = box->icon();
    }
    Seen.push_back(seen);
    if (Actions_.empty()) {
        ++Unexpected;
        ADD_FAILURE() << "unexpected modal window \"" << seen.Title.toStdString()
                      << "\": " << seen.Text.toStdString();
        // Rejecting the dialog ends its exec loop, so the code that opened it carries on instead
        // of waiting forever.
        dialog->done(QDialog::Rejected); // never hang a test
        return;
    }
    // The action is taken off the queue before it runs, so a modal window it opens in turn is
    // matched with the next action.
    auto action = std::move(Actions_.front());
    Actions_.pop_front();
    action(dialog);
}

} // namespace zorbalo::testing
