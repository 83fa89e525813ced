// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon for desktop menus, at every size of the icon theme, and a sheet of them all.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace picgen {

QList<int> DesktopIconSizes();

// Writes DIR/16x16.png, the other sizes and DIR/scalable.svg; returns the written paths.
QStringList WriteDesktopIcons(const QString& dir);

// The icons read back from dir, side by side on a light and on a dark backdrop.
QImage DesktopIconSheet(const QString& dir);

} // namespace picgen
