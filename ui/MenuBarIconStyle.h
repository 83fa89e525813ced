// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's own style, with the menu bar's overflow arrow read straight from its PNG files.
#pragma once

#include <QProxyStyle>

namespace zorbalo::ui {

// Every menu bar asks for its overflow arrow when it is made. The toolkit reads that icon's PNG
// files by asking every image plugin first, which loads them all (and their libraries) into a
// program that needs none of them for its first frame. The arrow itself is unchanged.
class MenuBarIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zorbalo::ui
