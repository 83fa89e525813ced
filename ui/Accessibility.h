// SPDX-License-Identifier: GPL-3.0-or-later
// Roles for the classic widgets, so a screen reader knows a die from a button or a decoration.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace zorbalo::ui {

// Gives a classic widget a role; dice read as check boxes that are checked while held.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// A picture that tells nothing: read as a graphic named "decoration".
void MarkDecoration(QWidget* widget);
// Names and checked states change only when they differ, so a screen reader hears only news.
void SetAccessibleText(QWidget* widget, const QString& name);
void SetAccessibleChecked(QWidget* widget, bool checked);

} // namespace zorbalo::ui
