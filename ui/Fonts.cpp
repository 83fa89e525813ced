// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fonts at pixel heights: the board's "Arial" and the dialogs' "MS Sans Serif".
#include "Fonts.h"

namespace zorbalo::ui {

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family == "Arial" || family == "MS Sans Serif" ? QStringLiteral("Liberation Sans")
                                                              : family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont BoardFont(int pixels, bool bold) {
    return PixelFont(QStringLiteral("Arial"), pixels, bold);
}

int PixelHeight(const FontSize& size) {
    return size.InPoints ? (size.Value * 96 + 36) / 72 : size.Value;
}

QFont BoardFont(const FontSize& size, bool bold) {
    return BoardFont(PixelHeight(size), bold);
}

QFont DialogFont(int pixels, bool bold) {
    return PixelFont(QStringLiteral("MS Sans Serif"), pixels, bold);
}

} // namespace zorbalo::ui
