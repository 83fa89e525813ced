// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by every picture: canvases, the fixed font, text outlines and dice.
#include "Paint.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLinearGradient>
#include <QTransform>

namespace picgen {
namespace {

// Shared drawing state and helpers. LoadFonts registers the four Liberation Sans files and checks
// that each bold and italic combination really resolves to that family. TextPath takes glyph
// outlines at 256 pixels and scales them to the style's size. Canvas and TransparentCanvas size
// their images by the file-wide Scale, which a DrawingScale sets for its lifetime and then
// restores. DrawDieBody, DrawPips and PipOffsets give every die in the pictures the same shape and
// pip layout.
constexpr const char* Family = "Liberation Sans";
// Outlines are taken at this size and scaled, so fractional sizes need no hinted glyphs.
constexpr int OutlineSize = 256;
// The pixel multiplier for new canvases. Only DrawingScale changes it, restoring the previous
// value, so nested scales unwind in order.
int Scale = 1;

// NoFontMerging prevents glyphs being borrowed from other fonts, and PreferNoHinting keeps
// outlines unsnapped, so they scale evenly.
QFont OutlineFont(bool bold, bool italic) {
    QFont font(QString::fromLatin1(Family));
    font.setPixelSize(OutlineSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

bool LoadFonts(QString* error) {
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
        // The return value of each registration is not checked; the matching test below decides
        // success.
        QFontDatabase::addApplicationFont(dir + QString::fromLatin1(file));
    }
    for (bool bold : {false, true}) {
        for (bool italic : {false, true}) {
            // QFontInfo reports the face actually matched. A different family, or a bold or italic
            // state that differs from the request, fails on the first mismatch, with a message
            // naming the wanted style and the family found.
            const QFontInfo info(OutlineFont(bold, italic));
            if (info.family() != QString::fromLatin1(Family) || info.bold() != bold ||
                info.italic() != italic) {
                *error = QStringLiteral("font %1%2%3 not found (got %4); install fonts-liberation2")
                             .arg(QString::fromLatin1(Family), bold ? " Bold" : "",
                                  italic ? " Italic" : "", info.family());
                return false;
            }
        }
    }
    return true;
}

QPainterPath TextPath(const QString& text, const TextStyle& style) {
    QPainterPath path;
    path.addText(0, 0, OutlineFont(style.Bold, style.Italic), text);
    // PixelSize is a double, so the division is fractional: 13 / 256 gives about 0.0508 instead of
    // 0.
    const double scale = style.PixelSize / OutlineSize;
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath CentredOn(const QPainterPath& path, QPointF centre) {
    // Centring uses the bounding box rather than the baseline, so a word with descenders sits
    // higher than its baseline alone would place it.
    return path.translated(centre - path.boundingRect().center());
}

QImage Canvas(int width, int height, QColor background) {
    // At Scale 2, Canvas(50, 50) holds 100 by 100 pixels with a device pixel ratio of 2, so
    // painting at point 25 reaches pixel 50.
    QImage image(width * Scale, height * Scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(Scale);
    image.fill(background);
    return image;
}

QImage TransparentCanvas(int width, int height) {
    // Filled with full transparency, so only painted shapes carry alpha.
    QImage image(width * Scale, height * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    image.fill(Qt::transparent);
    return image;
}

// Remembers the scale in force and restores it in the destructor; with copying deleted, each
// restore happens exactly once.
DrawingScale::DrawingScale(int factor) : Previous_(Scale) {
    Scale = factor;
}

DrawingScale::~DrawingScale() {
    Scale = Previous_;
}

Painter::Painter(QImage* image) : QPainter(image) {
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    // With no pen, shapes are filled without an outline until a caller sets one.
    setPen(Qt::NoPen);
}

// x grows to the right and y downwards, so faces 2 and 3 run from the top right to the bottom
// left. Any face outside 1 to 6 gives no pips.
QList<QPointF> PipOffsets(int face) {
    switch (face) {
    case 1:
        return {{0, 0}};
    case 2:
        return {{1, -1}, {-1, 1}};
    case 3:
        return {{1, -1}, {0, 0}, {-1, 1}};
    case 4:
        return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6:
        return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    default:
        return {};
    }
}

void DrawDieBody(QPainter& p, const QRectF& box, double radius, const DieLook& look) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(look.Rim);
    p.drawRoundedRect(box, radius, radius);
    QLinearGradient light(box.topLeft(), box.bottomRight());
    light.setColorAt(0.0, look.BodyLight);
    // The body keeps its light colour across the first 55 percent of the diagonal, then darkens
    // towards the bottom-right corner.
    light.setColorAt(0.55, look.BodyLight);
    light.setColorAt(1.0, look.BodyDark);
    p.setBrush(light);
    // A 46-point die gets a 1-point rim and a 19-point icon die gets 0.6. The inner radius shrinks
    // by the rim, so both outlines stay concentric.
    const double rim = box.width() > 20 ? 1.0 : 0.6;
    p.drawRoundedRect(box.adjusted(rim, rim, -rim, -rim), radius - rim, radius - rim);
    p.restore();
}

void DrawPips(QPainter& p, QPointF centre, double spacing, double pipRadius, int face,
              QColor colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF& offset : PipOffsets(face)) {
        // A five on a 50-point die, with spacing 12 around the centre (25, 25), puts pips at (13,
        // 13), (37, 13), (25, 25), (13, 37) and (37, 37).
        p.drawEllipse(centre + offset * spacing, pipRadius, pipRadius);
    }
    p.restore();
}

} // namespace picgen
