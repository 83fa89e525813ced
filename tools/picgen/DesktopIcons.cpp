// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icon for desktop menus, at every size of the icon theme, and a sheet of them all.
#include "DesktopIcons.h"

#include "FileFormats.h"
#include "Paint.h"
#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QSvgGenerator>
#include <stdexcept>
#include <string>

namespace picgen {
namespace {

QString FileName(int size) {
    // 48 gives "48x48.png".
    return QStringLiteral("%1x%1.png").arg(size);
}

// The same drawing as the pixel icons, recorded as vector paths.
QByteArray ScalableIcon() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A 32 x 32 canvas with a matching view box. The painter is scoped so it ends, and the
    // generator finishes the SVG, before bytes is returned.
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    svg.setTitle(QStringLiteral("zorbalo"));
    svg.setDescription(QStringLiteral("A red and a green die"));
    {
        QPainter p(&svg);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        DrawGameIcon(p);
    }
    return bytes;
}

} // namespace

QList<int> DesktopIconSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QStringList WriteDesktopIcons(const QString& dir) {
    QStringList written;
    // Eight PNGs in size order, then scalable.svg, with the paths returned in that order.
    for (int size : DesktopIconSizes()) {
        const QString path = QDir(dir).filePath(FileName(size));
        WriteFile(path, Png(GameIcon(size)));
        written << path;
    }
    const QString scalable = QDir(dir).filePath(QStringLiteral("scalable.svg"));
    WriteFile(scalable, ScalableIcon());
    written << scalable;
    return written;
}

QImage DesktopIconSheet(const QString& dir) {
    constexpr int Margin = 16;
    // Each row fits the largest icon, 256, plus a margin above and below and 24 for the size
    // label: 312 pixels. The sheet is 16 + 590 + 8 x 16 = 734 wide and 624 high.
    constexpr int Row = 256 + 2 * Margin + 24;
    int width = Margin;
    for (int size : DesktopIconSizes())
        width += size + Margin;
    QImage sheet = Canvas(width, 2 * Row, Qt::white);
    Painter p(&sheet);
    const QColor backdrops[] = {QColor(236, 236, 236), QColor(48, 48, 52)};
    for (int row = 0; row < 2; ++row) {
        const int top = row * Row;
        p.fillRect(QRect(0, top, width, Row), backdrops[row]);
        int x = Margin;
        for (int size : DesktopIconSizes()) {
            // Reads back the files written by WriteDesktopIcons into the same dir and throws if
            // one is missing.
            const QImage icon(QDir(dir).filePath(FileName(size)));
            if (icon.isNull())
                throw std::runtime_error("cannot read back icon " + std::to_string(size));
            // Icons share a bottom edge at top + Margin + 256.
            p.drawImage(x, top + Margin + 256 - size, icon);
            p.setBrush(row == 0 ? Qt::black : Qt::white);
            // The size is centred under each icon, black on the light row and white on the dark
            // one.
            p.drawPath(CentredOn(TextPath(QString::number(size), {13}),
                                 QPointF(x + size / 2.0, top + Margin + 256 + 14)));
            x += size + Margin;
        }
    }
    return sheet;
}

} // namespace picgen
