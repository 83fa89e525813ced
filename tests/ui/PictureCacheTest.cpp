// SPDX-License-Identifier: GPL-3.0-or-later
// The picture port decodes a file once per version: an unchanged file gives the identical
// pixmap, a changed one its new picture, and a file gone or damaged still fails at its load.
#include "UiFixture.h"
#include "tests/support/CaseName.h"
#include "ui/QtPorts.h"

#include <QImage>
#include <chrono>
#include <thread>

namespace zorbalo::testing {
namespace {

QPixmap Loaded(ui::QtPictures& pictures, const std::string& file) {
    return ui::PixmapOf(PictureSlot{file, pictures.Load(file)});
}

// The message a load gives when the file has never been seen: what the cache must not change.
std::string FirstLoadError(const std::string& file) {
    ui::QtPictures fresh;
    try {
        fresh.Load(file);
    } catch (const PictureError& error) {
        return error.what();
    }
    return "no error";
}

class PictureCacheTest : public UiTest {};

TEST_F(PictureCacheTest, AnUnchangedFileGivesTheIdenticalPixmap) {
    ui::QtPictures pictures;
    const QPixmap first = Loaded(pictures, "wurf1.bmp");
    ASSERT_FALSE(first.isNull());
    const QPixmap second = Loaded(pictures, "wurf1.bmp");
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    EXPECT_NE(Loaded(pictures, "wurf2.bmp").cacheKey(), first.cacheKey());
}

struct Change {
    const char* Name;
    // Puts the bytes of another picture in place of the file.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& other)> Make;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.Name;
}

class PictureChangeTest : public PictureCacheTest, public ::testing::WithParamInterface<Change> {};

TEST_P(PictureChangeTest, AChangedFileIsDecodedAgain) {
    ui::QtPictures pictures;
    const QPixmap before = Loaded(pictures, "wurf1.bmp");
    GetParam().Make(Dir / "wurf1.bmp", Dir / "wurf6.bmp");
    const QPixmap after = Loaded(pictures, "wurf1.bmp");
    EXPECT_NE(after.cacheKey(), before.cacheKey());
    EXPECT_EQ(after.toImage(), QImage("wurf6.bmp").convertToFormat(after.toImage().format()));
}

const Change Changes[] = {
    {"RewrittenInPlace",
     [](const auto& file, const auto& other) {
         // Same inode and size; only the modification time tells.
         std::this_thread::sleep_for(std::chrono::milliseconds(2));
         std::filesystem::copy_file(other, file, std::filesystem::copy_options::overwrite_existing);
     }},
    {"ReplacedWithTheOldTime",
     [](const auto& file, const auto& other) {
         // Same size and time; only the inode tells.
         const auto time = std::filesystem::last_write_time(file);
         const auto replacement = file.parent_path() / "replacement.bmp";
         std::filesystem::copy_file(other, replacement);
         std::filesystem::last_write_time(replacement, time);
         std::filesystem::rename(replacement, file);
     }},
};

INSTANTIATE_TEST_SUITE_P(PictureCache, PictureChangeTest, ::testing::ValuesIn(Changes), CaseName());

struct Breakage {
    const char* Name;
    std::function<void(const TempDir& dir)> Make;
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.Name;
}

class PictureBreakageTest : public PictureCacheTest,
                            public ::testing::WithParamInterface<Breakage> {};

// Between two throws the file goes bad; the second throw reports it, as a first load would.
TEST_P(PictureBreakageTest, StillGivesItsErrorBoxAtTheSecondThrow) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Throw({1, 1, 1, 1, 1});
    ASSERT_TRUE(Script->Seen.empty());
    const qint64 shown = Main->Widgets().DiceImages[0]->Picture().cacheKey();
    GetParam().Make(Dir);
    Script->Press(QMessageBox::Ok);
    Throw({1});
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "zorbalo v2.1");
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Script->Seen[0].Text.toStdString(), FirstLoadError("wurf1.bmp"));
    EXPECT_EQ(Main->Widgets().DiceImages[0]->Picture().cacheKey(),
              shown); // the die keeps its picture
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "2.");
}

const Breakage Breakages[] = {
    {"Deleted", [](const TempDir& dir) { std::filesystem::remove(dir / "wurf1.bmp"); }},
    {"Damaged", [](const TempDir& dir) { dir.Write("wurf1.bmp", "BM this is no bitmap"); }},
    {"Truncated", [](const TempDir& dir) { std::filesystem::resize_file(dir / "wurf1.bmp", 10); }},
    {"ReplacedByAFolder",
     [](const TempDir& dir) {
         std::filesystem::remove(dir / "wurf1.bmp");
         std::filesystem::create_directory(dir / "wurf1.bmp");
     }},
};

INSTANTIATE_TEST_SUITE_P(PictureCache, PictureBreakageTest, ::testing::ValuesIn(Breakages),
                         CaseName());

// The error box names the cause a player can act on.
TEST_F(PictureCacheTest, EachBreakageIsReportedWithItsCause) {
    const std::vector<std::pair<const char*, std::string>> causes{
        {"Deleted", "No such file or directory"},
        {"Damaged", "Unable to read image data"},
        {"Truncated", "Unable to read image data"},
    };
    for (const auto& [name, cause] : causes) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(std::filesystem::path(ZORBALO_ASSETS_DIR) / "wurf1.bmp",
                                   Dir / "wurf1.bmp",
                                   std::filesystem::copy_options::overwrite_existing);
        const auto breakage =
            std::find_if(std::begin(Breakages), std::end(Breakages),
                         [&](const auto& b) { return b.Name == std::string(name); });
        breakage->Make(Dir);
        EXPECT_EQ(FirstLoadError("wurf1.bmp"), "Cannot load picture \"wurf1.bmp\": " + cause);
    }
}

// The throw button shows the same lock and cup pixmaps turn after turn, so the toolkit's cache
// of their greyed-out look holds one copy each.
TEST_F(PictureCacheTest, TheLockOfEveryTurnIsTheSamePixmap) {
    Start();
    Click(Main->Widgets().RestartPanel);
    const auto lockOfATurn = [this](CategoryId c) {
        Throw({1, 2, 3, 4, 5});
        Throw({1, 2, 3, 4, 5});
        Throw({1, 2, 3, 4, 5});
        const qint64 key = Main->Widgets().ThrowButton->property("glyphKey").toLongLong();
        Enter(c);
        return key;
    };
    const qint64 first = lockOfATurn(CategoryId::Chance);
    EXPECT_EQ(lockOfATurn(CategoryId::LargeStraight), first);
    EXPECT_TRUE(Script->Seen.empty());
}

} // namespace
} // namespace zorbalo::testing
