// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every written picture and its @2x companion on what it sits on.
#pragma once

#include "Catalogue.h"

#include <QImage>
#include <QList>
#include <QString>

namespace picgen {

// Reads the pictures back from the written files, so the sheet shows what the game will load.
QImage ContactSheet(const QList<Picture>& pictures, const QString& assetsDir, const QString& uiDir);

} // namespace picgen
