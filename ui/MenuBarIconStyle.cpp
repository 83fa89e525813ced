// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's own style, with the menu bar's overflow arrow read straight from its PNG files.
#include "MenuBarIconStyle.h"

#include "PictureFiles.h"

#include <QWidget>

namespace zorbalo::ui {

QIcon MenuBarIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton || (widget && widget->isRightToLeft()))
        return QProxyStyle::standardIcon(icon, option, widget);
    QIcon arrow;
    for (int size : {8, 16, 32})
        arrow.addPixmap(StoredPicture(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png")
                .arg(size)));
    return arrow;
}

} // namespace zorbalo::ui
