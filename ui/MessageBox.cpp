// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's message box, wide enough for its title, shown modally.
#include "MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>

namespace zorbalo::ui {

int ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // A box sizes itself to its text; a short text would cut a longer title in the title bar.
    // The allowance covers the title bar's icon and buttons.
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) * 6 / 5 + 110;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Over a window that is not shown yet, as at start-up, the box would open at the screen's
    // corner; the middle of the screen is where the player looks.
    if (!parent || !parent->window()->isVisible()) {
        box.adjustSize();
        CentreOnScreen(&box);
    }
    return box.exec();
}

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace zorbalo::ui
