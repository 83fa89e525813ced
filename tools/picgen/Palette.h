// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to at most 256 colours for the palettised formats.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>

namespace picgen {

struct Palettised {
    QList<QRgb> Colours;         // at most 256 entries
    QList<std::uint8_t> Indices; // one per pixel, rows top to bottom
};

// Pixels with alpha below half are left out of the palette and get index 0, which is reserved
// for black when reserveBlack is set. Exact when the picture has few enough colours, otherwise
// by median cut.
Palettised Reduce(const QImage& image, bool reserveBlack);

} // namespace picgen
