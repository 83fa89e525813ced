// SPDX-License-Identifier: GPL-3.0-or-later
// Writers for the exact file formats the game reads (BMP with 24 or 8 bits, 8-bit ICO, JPEG) and
// PNG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picgen {

// Uncompressed bottom-up BMP, BITMAPINFOHEADER, 24 bits per pixel.
QByteArray Bmp24(const QImage& image);
// Uncompressed bottom-up BMP with a 256-entry palette.
QByteArray Bmp8(const QImage& image);
// A one-image ICO, 8 bits per pixel with an AND mask cut at half alpha.
QByteArray Ico8(const QImage& image);
QByteArray Jpeg(const QImage& image);
QByteArray Png(const QImage& image);

// Writes all bytes or throws std::runtime_error naming the file.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace picgen
