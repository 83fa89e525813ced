// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files and stored pictures, with their "@2x" companions for high-DPI screens.
#include "PictureFiles.h"

#include "engine/Ports.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace zorbalo::ui {
namespace {

constexpr qreal Companion = 2;

// The companion counts only when it is exactly twice the picture, or the layout would shift.
QPixmap WithCompanion(const QImage& image, const QString& companion, const char* format) {
    QImage twice = QImageReader(companion, format).read();
    if (twice.isNull() || twice.size() != image.size() * Companion)
        return QPixmap::fromImage(image);
    twice.setDevicePixelRatio(Companion);
    return QPixmap::fromImage(std::move(twice));
}

} // namespace

QString CompanionName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QPixmap ReadPictureFile(const std::string& file, qreal screenRatio) {
    const QString name = QString::fromStdString(file);
    QImageReader reader(name, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("Cannot load picture \"" + file +
                           "\": " + reader.errorString().toStdString());
    if (screenRatio <= 1) return QPixmap::fromImage(std::move(image));
    return WithCompanion(image, CompanionName(name), "bmp");
}

QPixmap StoredPicture(const QString& resource) {
    if (qGuiApp->devicePixelRatio() <= 1 || !QFileInfo::exists(CompanionName(resource)))
        return QPixmap(resource);
    return WithCompanion(QImage(resource), CompanionName(resource), nullptr);
}

} // namespace zorbalo::ui
