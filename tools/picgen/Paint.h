// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by every picture: canvases, the fixed font, text outlines and dice.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace picgen {

// Loads Liberation Sans from its files; false when that exact face is not available.
bool LoadFonts(QString* error);

struct TextStyle {
    double PixelSize;
    bool Bold = false;
    bool Italic = false;
};

// Glyph outlines with the baseline's left end at the origin. Filled outlines come out the same
// on every machine, unlike hinted glyph rendering, which follows the local font configuration.
QPainterPath TextPath(const QString& text, const TextStyle& style);

// Moves a path so that the centre of its bounding box lands on the given point.
QPainterPath CentredOn(const QPainterPath& path, QPointF centre);

// Canvases take their size in points; within a DrawingScale they hold that many more pixels and
// carry it as their device pixel ratio, so the same drawing comes out sharp for high-DPI screens.
QImage Canvas(int width, int height, QColor background);
QImage TransparentCanvas(int width, int height);

class DrawingScale {
public:
    explicit DrawingScale(int factor);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;

private:
    int Previous_;
};

// An antialiased painter on an image.
class Painter : public QPainter {
public:
    explicit Painter(QImage* image);
};

// The pips of a face, in units of the pip spacing from the die's centre.
QList<QPointF> PipOffsets(int face);

struct DieLook {
    QColor BodyLight;
    QColor BodyDark;
    QColor Rim;
};

// A rounded die body, lit from the top left, with a thin rim.
void DrawDieBody(QPainter& p, const QRectF& box, double radius, const DieLook& look);
void DrawPips(QPainter& p, QPointF centre, double spacing, double pipRadius, int face,
              QColor colour);

} // namespace picgen
