// SPDX-License-Identifier: GPL-3.0-or-later
// Writers for the exact file formats the game reads (BMP with 24 or 8 bits, 8-bit ICO) and
// PNG, and the JPEG look the title and logo were once stored with.
#include "FileFormats.h"

#include "Palette.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <stdexcept>

namespace picgen {
namespace {

// Turns QImages into file bytes. The BMP writers build the 14-byte file header, the 40-byte info
// header, an optional 256-entry palette and bottom-up pixel rows by hand, using little-endian byte
// helpers. The 8-bit BMP and the icon PNG take their colours and indices from Reduce. JPEG and PNG
// go through QImageWriter into a memory buffer, and WriteFile puts any result on disk. Each
// encode, decode or write failure throws std::runtime_error.
constexpr int InfoHeaderSize = 40;
constexpr int FileHeaderSize = 14;
constexpr int PaletteEntries = 256;
// 96 pixels per inch, in pixels per metre.
constexpr int PixelsPerMetre = 3780;

// Keeps only the low byte; U16 and U32 build on it low byte first, the little-endian order BMP
// needs, so U32(3780) writes C4 0E 00 00.
void U8(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xff));
}

void U16(QByteArray& out, int value) {
    U8(out, value);
    U8(out, value >> 8);
}

void U32(QByteArray& out, qint64 value) {
    U16(out, static_cast<int>(value & 0xffff));
    U16(out, static_cast<int>((value >> 16) & 0xffff));
}

// BMP rows must span a multiple of four bytes: a 5-pixel row at 24 bits is 15 bytes and rounds up
// to 16, while 16 stays 16.
int Stride(int bytesPerRow) {
    return (bytesPerRow + 3) & ~3;
}

// Fields in BITMAPINFOHEADER order: header size, width, a positive height (meaning bottom-up
// rows), one plane, bit depth, compression, pixel bytes, two resolutions, colours used and
// important colours, where 0 means all.
void InfoHeader(QByteArray& out, int width, int height, int bits, int imageBytes, int colours) {
    U32(out, InfoHeaderSize);
    U32(out, width);
    U32(out, height);
    U16(out, 1);
    U16(out, bits);
    U32(out, 0); // BI_RGB: uncompressed
    U32(out, imageBytes);
    U32(out, PixelsPerMetre);
    U32(out, PixelsPerMetre);
    U32(out, colours);
    U32(out, 0);
}

// Two reserved 16-bit words go out together as one zero 32-bit value, then the offset from the
// file start to the pixels.
void FileHeader(QByteArray& out, int fileSize, int pixelOffset) {
    out.append("BM");
    U32(out, fileSize);
    U32(out, 0);
    U32(out, pixelOffset);
}

// Always writes exactly 256 four-byte entries in blue, green, red, zero order, padding with black,
// so the palette is 1024 bytes, as Bmp8's pixel offset assumes.
void PaletteBytes(QByteArray& out, const QList<QRgb>& colours) {
    for (int i = 0; i < PaletteEntries; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        U8(out, qBlue(c));
        U8(out, qGreen(c));
        U8(out, qRed(c));
        U8(out, 0);
    }
}

// Index rows bottom-up, each padded to four bytes.
void IndexRows(QByteArray& out, const Palettised& reduced, int width, int height) {
    // Indices are stored top row first, so reading row height-1 first gives the bottom-up order
    // BMP expects.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            U8(out, reduced.Indices[y * width + x]);
        }
        // One byte per pixel, so a width of 30 gets a stride of 32 and two zero bytes per row.
        for (int pad = width; pad < Stride(width); ++pad) {
            U8(out, 0);
        }
    }
}

} // namespace

QByteArray Bmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Worked case, a 50x50 die: 150 bytes per row round to a stride of 152, giving 7600 pixel
    // bytes and a file size of 54 + 7600 = 7654.
    const int stride = Stride(image.width() * 3);
    const int pixelBytes = stride * image.height();
    const int offset = FileHeaderSize + InfoHeaderSize;
    QByteArray out;
    FileHeader(out, offset + pixelBytes, offset);
    InfoHeader(out, image.width(), image.height(), 24, pixelBytes, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            U8(out, qBlue(c));
            U8(out, qGreen(c));
            U8(out, qRed(c));
        }
        for (int pad = image.width() * 3; pad < stride; ++pad) {
            U8(out, 0);
        }
    }
    return out;
}

QByteArray Bmp8(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // RGB32 has no transparent pixels, so every pixel is counted and all 256 entries are free for
    // picture colours.
    const Palettised reduced = Reduce(image, false);
    const int pixelBytes = Stride(image.width()) * image.height();
    // 14 + 40 + 1024 = 1078 bytes precede the indices.
    const int offset = FileHeaderSize + InfoHeaderSize + 4 * PaletteEntries;
    QByteArray out;
    FileHeader(out, offset + pixelBytes, offset);
    InfoHeader(out, image.width(), image.height(), 8, pixelBytes, PaletteEntries);
    PaletteBytes(out, reduced.Colours);
    IndexRows(out, reduced, image.width(), image.height());
    return out;
}

namespace {

// The writer fills an in-memory buffer. The quality number means different things per format: 100
// for JPEG is the best quality, and 0 for PNG is the strongest compression.
QByteArray Encoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        throw std::runtime_error(std::string(format) +
                                 " encoding failed: " + writer.errorString().toStdString());
    }
    return bytes;
}

} // namespace

QByteArray Jpeg(const QImage& image) {
    // JPEG holds no alpha, so the image is first turned into opaque RGB32.
    return Encoded(image.convertToFormat(QImage::Format_RGB32), "jpg", 100);
}

QByteArray Png(const QImage& image) {
    return Encoded(image, "png", 0); // smallest file; PNG stays lossless
}

QByteArray IconPng(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // With black reserved, opaque pixels map to entries 1 to 255 only. Each pixel is then rebuilt
    // from its palette colour, and every pixel under half alpha becomes fully transparent, so the
    // PNG shows at most 255 colours and a one-bit mask.
    const Palettised reduced = Reduce(image, true);
    QImage shown(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = reduced.Colours[reduced.Indices[y * image.width() + x]];
            shown.setPixel(x, y, qAlpha(image.pixel(x, y)) < 128 ? qRgba(0, 0, 0, 0) : colour);
        }
    }
    return Png(shown);
}

QImage ThroughJpeg(const QImage& image) {
    // Encoding and then decoding leaves the JPEG artefacts in the returned image; a null decode
    // result throws.
    QImage shown = QImage::fromData(Jpeg(image), "jpg");
    if (shown.isNull()) {
        throw std::runtime_error("JPEG decoding failed");
    }
    return shown;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // Truncate drops longer old content. A short write or a failed flush counts as a failure just
    // as a failed open does.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

} // namespace picgen
