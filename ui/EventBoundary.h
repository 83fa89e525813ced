// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where a handler's failure is caught and shown as the toolkit's error box.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace zorbalo::ui {

// Runs a handler; a failure shows the error box titled with the application title and returns
// false. What the handler changed before the failure stays changed; beforeBox runs first so the
// box appears over an up-to-date window.
bool RunHandler(QWidget* parent, const std::function<void()>& handler,
                const std::function<void()>& beforeBox = {});

// The error box itself: critical icon, OK, the application's title.
void ShowErrorBox(QWidget* parent, const QString& message);

} // namespace zorbalo::ui
