// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files and stored pictures, with their "@2x" companions for high-DPI screens.
#include "PictureFiles.h"

#include "engine/Ports.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace zorbalo::ui {
namespace {

constexpr qreal Companion = 2;

// A reader of the named format only: asked to detect it, the toolkit would load every image
// plugin to see whether one of them claims the file first.
QImage ReadImage(const QString& name, const QByteArray& format, QString* error = nullptr) {
    // Opened here, so that a missing or unreadable file is reported as what it is; the reader
    // would call every such failure unreadable image data.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return {};
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

// The companion counts only when it is exactly twice the picture, or the layout would shift.
QPixmap WithCompanion(const QImage& image, const QString& companion, const QByteArray& format) {
    QImage twice = ReadImage(companion, format);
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
    QString error;
    QImage image = ReadImage(name, "bmp", &error);
    if (image.isNull())
        throw PictureError({ZORBALO_TEXT("engine", "Cannot load picture \"%1\": %2"),
                            {Text::Verbatim(file), Text::Verbatim(error.toStdString())}});
    if (screenRatio <= 1) return QPixmap::fromImage(std::move(image));
    return WithCompanion(image, CompanionName(name), "bmp");
}

QPixmap StoredPicture(const QString& resource) {
    const QByteArray format = QFileInfo(resource).suffix().toLatin1();
    const QImage image = ReadImage(resource, format);
    if (qGuiApp->devicePixelRatio() <= 1 || !QFileInfo::exists(CompanionName(resource)))
        return QPixmap::fromImage(image);
    return WithCompanion(image, CompanionName(resource), format);
}

QIcon StoredIcon(const QString& resource) {
    const QByteArray format = QFileInfo(resource).suffix().toLatin1();
    QIcon icon(QPixmap::fromImage(ReadImage(resource, format)));
    // As QIcon adds a file's companion: only where the screens are scaled.
    if (qGuiApp->devicePixelRatio() > 1 && QFileInfo::exists(CompanionName(resource)))
        icon.addPixmap(QPixmap::fromImage(ReadImage(CompanionName(resource), format)));
    return icon;
}

} // namespace zorbalo::ui
