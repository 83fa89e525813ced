// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pictures compiled into the program without waking every image plugin.
#include "StoredPicture.h"

#include <QFileInfo>
#include <QImageReader>

namespace zorbalo::ui {

QPixmap StoredPicture(const QString& resource) {
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace zorbalo::ui
