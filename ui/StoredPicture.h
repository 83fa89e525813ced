// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pictures compiled into the program without waking every image plugin.
#pragma once

#include <QPixmap>
#include <QString>

namespace zorbalo::ui {

// A compiled-in picture read in the format its name ends with. The toolkit would otherwise load
// every image plugin to ask whether one of them claims the format first.
QPixmap StoredPicture(const QString& resource);

} // namespace zorbalo::ui
