// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every written picture and its @2x companion on what it sits on.
#include "ContactSheet.h"

#include "MockUps.h"
#include "Paint.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>

namespace picgen {
namespace {

// Sheet-wide layout in pixels: SheetWidth fixes the width, and the height comes from Layout.
const QColor SheetColour(48, 48, 52);
const QColor TitleColour(240, 240, 240);
const QColor DetailColour(170, 170, 175);
constexpr int SheetWidth = 1520;
constexpr int Margin = 16;
constexpr int Gap = 14;
constexpr int Pad = 8;
constexpr int LabelHeight = 34;
constexpr int SectionHeight = 40;

struct Cell {
    QString Title;
    QString Detail;
    QList<QImage> Views;
    QColor Backdrop;
    QString Section; // a heading when the cell starts a section

    // Views sit side by side with Pad around and between them; the width is at least 150. Views of
    // 40 x 40 and 80 x 80 give 8 + 48 + 88 = 144, raised to 150, and a height of 34 + 80 + 16 =
    // 130.
    QSize Size() const {
        int width = Pad;
        int height = 0;
        for (const QImage& view : Views) {
            width += view.width() + Pad;
            height = std::max(height, view.height());
        }
        return {std::max(width, 150), LabelHeight + height + 2 * Pad};
    }
};

QImage Doubled(const QImage& image) {
    // Nearest-pixel doubling with no smoothing, so each pixel shows as a sharp 2 x 2 block.
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Text(QPainter& p, QPointF baseline, const QString& text, const TextStyle& style,
          QColor colour) {
    // Fills the outline of the text, moved so that its origin sits on the baseline; the pen is
    // left as it is.
    p.setBrush(colour);
    p.drawPath(TextPath(text, style).translated(baseline));
}

QList<Cell> Cells(const QList<Picture>& pictures, const PictureSource& load) {
    QList<Cell> cells;
    // With first set, the first cell always gets a heading whatever its folder; after that, a
    // heading appears only when the folder changes.
    Folder previous = Folder::Ui;
    bool first = true;
    for (const Picture& picture : pictures) {
        // Companions get no cell of their own; each is loaded by name beside its scale-1 picture.
        if (picture.Scale != 1) continue;
        QImage image = load(picture.Name);
        QImage twice = load(AtScale(picture.Name, 2));
        if (picture.Keyed) {
            // Keyed pictures are shown with their key colour removed at both scales, as they
            // appear in the game.
            image = KeyedOut(image);
            twice = KeyedOut(twice);
        }
        Cell cell{picture.Name + QStringLiteral(" + @2x"),
                  QStringLiteral("%1 x %2, %3")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(FormatName(picture.Kind)),
                  {image, twice},
                  picture.Backdrop,
                  {}};
        if (first || picture.Where != previous) {
            cell.Section = picture.Where == Folder::Assets
                               ? QStringLiteral("assets/  -  read from the working directory")
                               : QStringLiteral("ui/pictures/  -  compiled in as :/pictures/...");
        }
        first = false;
        previous = picture.Where;
        cells << cell;
    }
    // Five mock-ups on dark green follow the pictures; the first opens their own section.
    const QColor frame(0, 64, 0);
    cells << Cell{QStringLiteral("dice tray at start"),
                  QStringLiteral("mock-up, real size"),
                  {TrayAtStart(load)},
                  frame,
                  QStringLiteral("in place  -  rough mock-ups of the windows")};
    cells << Cell{QStringLiteral("dice tray in a turn"),
                  QStringLiteral("two fives held"),
                  {TrayInTurn(load)},
                  frame,
                  {}};
    cells << Cell{QStringLiteral("board"),
                  QStringLiteral("title, motto, pencils"),
                  {BoardTop(load)},
                  frame,
                  {}};
    cells << Cell{
        QStringLiteral("side column"), QStringLiteral("real size"), {SideColumn(load)}, frame, {}};
    // The highscore window is shown at real size and doubled.
    cells << Cell{QStringLiteral("highscore window"),
                  QStringLiteral("with its labels"),
                  {HighscoreWindow(load), Doubled(HighscoreWindow(load))},
                  frame,
                  {}};
    return cells;
}

// Places the cells in rows; each section starts a new row under its heading.
QList<QPoint> Layout(const QList<Cell>& cells, int* height) {
    // Writes the total height through height.
    QList<QPoint> places;
    int x = Margin;
    int y = Margin;
    int rowHeight = 0;
    for (const Cell& cell : cells) {
        const QSize size = cell.Size();
        // A section starts a new row below the previous one (with a Gap unless it is the first
        // cell) and leaves SectionHeight above the cell for its heading.
        if (!cell.Section.isEmpty()) {
            y += rowHeight + (places.isEmpty() ? 0 : Gap);
            y += SectionHeight;
            x = Margin;
            rowHeight = 0;
        } else if (x + size.width() > SheetWidth - Margin) {
            y += rowHeight + Gap;
            x = Margin;
            rowHeight = 0;
        }
        places << QPoint(x, y);
        x += size.width() + Gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    *height = y + rowHeight + Margin;
    return places;
}

} // namespace

QImage ContactSheet(const QList<Picture>& pictures, const QString& assetsDir,
                    const QString& uiDir) {
    // Finds the name in pictures to pick its folder and throws on an unknown or unreadable name.
    // The mock-ups load through this too.
    const PictureSource load = [&](const QString& name) {
        for (const Picture& picture : pictures) {
            if (picture.Name == name) {
                const QString dir = picture.Where == Folder::Assets ? assetsDir : uiDir;
                QImage image(QDir(dir).filePath(name));
                if (image.isNull()) {
                    throw std::runtime_error("cannot read back " + name.toStdString());
                }
                image.setDevicePixelRatio(1); // the sheet shows every pixel, as "@2x" would not
                return image;
            }
        }
        throw std::runtime_error("no picture named " + name.toStdString());
    };
    const QList<Cell> cells = Cells(pictures, load);
    int height = 0;
    const QList<QPoint> places = Layout(cells, &height);
    QImage sheet = Canvas(SheetWidth, height, SheetColour);
    Painter p(&sheet);
    for (int i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const QPoint at = places[i];
        if (!cell.Section.isEmpty()) {
            // The heading sits 14 pixels above the cell, inside the SectionHeight band that Layout
            // left; the title and detail baselines at 13 and 28 fall inside LabelHeight.
            Text(p, QPointF(Margin, at.y() - 14), cell.Section, {17, true}, QColor(255, 210, 80));
        }
        Text(p, QPointF(at.x(), at.y() + 13), cell.Title, {13, true}, TitleColour);
        Text(p, QPointF(at.x(), at.y() + 28), cell.Detail, {11}, DetailColour);
        const QSize size = cell.Size();
        // The backdrop fills the whole cell below the label, and the views are drawn Pad in from
        // its edges.
        p.fillRect(QRect(at.x(), at.y() + LabelHeight, size.width(), size.height() - LabelHeight),
                   cell.Backdrop);
        int x = at.x() + Pad;
        for (const QImage& view : cell.Views) {
            p.drawImage(x, at.y() + LabelHeight + Pad, view);
            x += view.width() + Pad;
        }
    }
    return sheet;
}

} // namespace picgen
