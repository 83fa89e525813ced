// SPDX-License-Identifier: GPL-3.0-or-later
// Writers for the exact file formats the game reads (BMP with 24 or 8 bits, 8-bit ICO) and
// PNG, and the JPEG look the title and logo were once stored with.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picgen {

// Uncompressed bottom-up BMP, BITMAPINFOHEADER, 24 bits per pixel.
QByteArray Bmp24(const QImage& image);
// Uncompressed bottom-up BMP with a 256-entry palette.
QByteArray Bmp8(const QImage& image);
QByteArray Jpeg(const QImage& image);
// Lossless and built into the toolkit, so the game loads no image plugin for it.
QByteArray Png(const QImage& image);
// A window icon in the look of the icons of old: 256 colours and a mask cut at half alpha, as a
// PNG, which the toolkit reads without an image plugin.
QByteArray IconPng(const QImage& image);
// The image as a JPEG at full quality shows it: the look of the artwork that was once stored so.
QImage ThroughJpeg(const QImage& image);

// Writes all bytes or throws std::runtime_error naming the file.
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace picgen
