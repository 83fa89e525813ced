// SPDX-License-Identifier: GPL-3.0-or-later
// The "@2x" companion of a picture file: taken on a high-DPI screen when it is valid, the
// picture itself otherwise, and never a reason to change what a broken picture reports.
#include "engine/Ports.h"
#include "tests/support/TempDir.h"
#include "ui/PictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

namespace zorbalo::testing {
namespace {

const QColor Plain(10, 20, 30);
const QColor Sharp(200, 100, 50);

// Encodes a square image of the given size and colour as BMP bytes in memory.
std::string Bmp(int size, QColor colour) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "bmp");
    return bytes.toStdString();
}

// Plays in a fresh working directory, as the game does.
class HighDpiPicturesTest : public ::testing::Test {
protected:
    // ReadPictureFile is given relative names, so each test runs with Play as the working
    // directory; TearDown restores the previous one.
    void SetUp() override {
        Before_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Play.Path.string()));
    }
    void TearDown() override { QDir::setCurrent(Before_); }
    TempDir Play;

private:
    QString Before_;
};

struct CompanionCase {
    const char* Name;
    qreal ScreenRatio;
    std::optional<std::string> Companion; // bytes of wurf1@2x.bmp, none when missing
    int Pixels;                           // width of the pixmap in device pixels
    QColor Colour;
};

TEST_F(HighDpiPicturesTest, TheCompanionIsTakenOnlyOnAHighDpiScreenAndOnlyWhenValid) {
    // The companion is taken only when the ratio is above 1 and the companion is exactly twice the
    // picture's 50 pixels. The colour at (7,7) shows which file was read.
    const std::vector<CompanionCase> cases{
        {"100 % keeps the picture", 1, Bmp(100, Sharp), 50, Plain},
        {"200 % takes the companion", 2, Bmp(100, Sharp), 100, Sharp},
        {"150 % takes the companion too", 1.5, Bmp(100, Sharp), 100, Sharp},
        {"no companion", 2, std::nullopt, 50, Plain},
        {"a broken companion", 2, std::string("BM not a bitmap"), 50, Plain},
        {"an empty companion", 2, std::string(), 50, Plain},
        {"a companion of the wrong size", 2, Bmp(60, Sharp), 50, Plain},
        {"a companion of the same size", 2, Bmp(50, Sharp), 50, Plain},
    };
    Play.Write("wurf1.bmp", Bmp(50, Plain));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the companion left by the previous case, so each case starts with only the plain
        // picture.
        std::filesystem::remove(Play / "wurf1@2x.bmp");
        if (c.Companion) Play.Write("wurf1@2x.bmp", *c.Companion);
        const QPixmap pixmap = ui::ReadPictureFile("wurf1.bmp", c.ScreenRatio);
        EXPECT_EQ(pixmap.width(), c.Pixels);
        // At ratio 2, a 100-pixel companion still lays out as 50 by 50.
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(50, 50)) << "the layout never moves";
        EXPECT_EQ(pixmap.toImage().pixelColor(7, 7), c.Colour);
    }
}

TEST_F(HighDpiPicturesTest, ABrokenPictureFailsAsBeforeWhateverItsCompanion) {
    const std::vector<std::pair<const char*, std::optional<std::string>>> pictures{
        {"missing", std::nullopt},
        {"broken", std::string("BM not a bitmap")},
    };
    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        // Both files are removed, so the "missing" case really has no picture.
        std::filesystem::remove(Play / "wurf1.bmp");
        std::filesystem::remove(Play / "wurf1@2x.bmp");
        if (bytes) Play.Write("wurf1.bmp", *bytes);
        std::string plain;
        try {
            ui::ReadPictureFile("wurf1.bmp", 1);
            ADD_FAILURE() << "no failure at 100 %";
        } catch (const PictureError& failure) {
            plain = failure.what();
        }
        EXPECT_TRUE(plain.starts_with("Cannot load picture \"wurf1.bmp\": ")) << plain;
        // A valid companion is added, and the error at either ratio must equal the message given
        // without it.
        Play.Write("wurf1@2x.bmp", Bmp(100, Sharp));
        for (qreal ratio : {1.0, 2.0}) {
            try {
                ui::ReadPictureFile("wurf1.bmp", ratio);
                ADD_FAILURE() << "no failure with a valid companion at " << ratio;
            } catch (const PictureError& failure) {
                EXPECT_EQ(std::string(failure.what()), plain);
            }
        }
    }
}

TEST(CompanionName, PutsTheScaleBeforeTheExtension) {
    const std::vector<std::pair<QString, QString>> names{
        {"wurf1.bmp", "wurf1@2x.bmp"},
        {":/pictures/title.jpg", ":/pictures/title@2x.jpg"},
        {"dir.v2/black.bmp", "dir.v2/black@2x.bmp"},
    };
    // "@2x" goes before the last extension, so the dot in "dir.v2" does not move it.
    for (const auto& [name, companion] : names)
        EXPECT_EQ(ui::CompanionName(name), companion);
}

} // namespace
} // namespace zorbalo::testing
