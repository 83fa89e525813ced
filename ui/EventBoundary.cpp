// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where a handler's failure is caught and shown as the toolkit's error box.
#include "EventBoundary.h"

#include "AppTitle.h"
#include "MessageBox.h"
#include "ShownText.h"

#include <exception>

namespace zorbalo::ui {

void ShowErrorBox(QWidget* parent, const QString& message) {
    ShowMessageBox(parent, QMessageBox::Critical, AppTitle, message, QMessageBox::Ok);
}

bool RunHandler(QWidget* parent, const std::function<void()>& handler,
                const std::function<void()>& beforeBox) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        if (beforeBox) beforeBox();
        ShowErrorBox(parent, FailureText(error));
    }
    return false;
}

} // namespace zorbalo::ui
