// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files and stored pictures, with their "@2x" companions for high-DPI screens.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string>

namespace zorbalo::ui {

// "wurf1.bmp" becomes "wurf1@2x.bmp".
QString CompanionName(const QString& name);

// Reads a bitmap file by bare name from the working directory. On a screen with a device pixel
// ratio above 1 a valid companion of twice the size is read too and returned in its place; a
// missing or broken companion falls back to the file itself. A missing or broken file throws
// PictureError, whatever its companion holds.
QPixmap ReadPictureFile(const std::string& file, qreal screenRatio);

// A picture compiled into the program, read in the format its name ends with (so that no image
// plugin is woken to guess it), from its "@2x" version on a high-DPI screen.
QPixmap StoredPicture(const QString& resource);
// A window icon from a stored picture, read the way StoredPicture reads it: QIcon's own reading
// would load every image plugin to find the one that claims the file.
QIcon StoredIcon(const QString& resource);

} // namespace zorbalo::ui
