// SPDX-License-Identifier: GPL-3.0-or-later
// Rough copies of the game's windows built from the written pictures, to judge them in place.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace picgen {

// Gives the picture read back from the file of that name.
using PictureSource = std::function<QImage(const QString& name)>;

// A copy of the picture with the colour of its bottom-left pixel made transparent.
QImage KeyedOut(const QImage& image);

QImage TrayAtStart(const PictureSource& load);
QImage TrayInTurn(const PictureSource& load);
QImage BoardTop(const PictureSource& load);
QImage SideColumn(const PictureSource& load);
QImage HighscoreWindow(const PictureSource& load);

} // namespace picgen
