// SPDX-License-Identifier: GPL-3.0-or-later
// Small widgets that draw like the game's classic controls: bevelled panels, pictures, labels.
#include "ClassicWidgets.h"

#include "Palette.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace zorbalo::ui {

namespace {

// Draws a one-pixel bevel on rect's edge and shrinks rect by one pixel on each side, so the next
// bevel or the content lands inside it; None draws nothing and leaves rect as it is.
void DrawBevel(QPainter& painter, QRect& rect, Bevel bevel) {
    if (bevel == Bevel::None) return;
    const QColor topLeft = bevel == Bevel::Raised ? BevelHighlight : BevelShadow;
    const QColor bottomRight = bevel == Bevel::Raised ? BevelShadow : BevelHighlight;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
}

// A 2-pixel pen is centred on its line, so insetting by 1 keeps the whole stroke in the rect's
// outer two pixels.
void DrawSelectionFrame(QPainter& painter, const QRect& rect) {
    painter.setPen(QPen(SelectionFrameColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

// Dashed, so it reads apart from the selection's frame even where the two touch.
void DrawCoachMark(QPainter& painter, const QRect& rect) {
    // Dash lengths count in pen widths, so {2, 1} gives 6-pixel dashes with 3-pixel gaps; the 1.5
    // inset keeps the 3-pixel stroke inside the rect.
    QPen pen(CoachMarkColor, 3, Qt::DashLine);
    pen.setDashPattern({2, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

void Place(QWidget* widget, int left, int top, int width, int height) {
    QPoint origin;
    // Only a Panel parent shifts the place: inside a sunken border Place(w, 10, 5, ...) puts w at
    // (12, 7); other parents use their own origin.
    if (auto* panel = dynamic_cast<Panel*>(widget->parentWidget())) origin = panel->ClientOrigin();
    widget->setGeometry(QRect(origin + QPoint(left, top), QSize(width, height)));
}

namespace {

// The width a label was placed with, remembered before any fitting changes it.
int GivenWidth(QLabel* label) {
    // Stored on the first call only; later calls return that width even after FitText or
    // FitTextWithin resized the label.
    if (!label->property("givenWidth").isValid()) label->setProperty("givenWidth", label->width());
    return label->property("givenWidth").toInt();
}

} // namespace

void FitText(QLabel* label) {
    const int given = GivenWidth(label);
    label->resize(std::max(given, label->sizeHint().width()), label->height());
}

void FitTextWithin(QLabel* label, const QString& text, int limit) {
    const int given = GivenWidth(label);
    const QFontMetrics metrics(label->font());
    // The label's own padding: its size hint minus the current text's advance, never below zero.
    const int margins =
        std::max(0, label->sizeHint().width() - metrics.horizontalAdvance(label->text()));
    // Cut so that text plus padding fits in limit.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, limit - margins);
    label->setText(shown);
    // The tooltip shows the whole text only when it was cut, and is cleared otherwise.
    label->setToolTip(shown == text ? QString() : text);
    // Between given and limit: with given 100 and limit 150, a hint of 170 gives 150 and a hint of
    // 80 gives 100; a limit below given still gives given.
    label->resize(std::clamp(label->sizeHint().width(), given, std::max(given, limit)),
                  label->height());
}

Panel::Panel(QWidget* parent) : Clickable(parent) {
    // Tracking sends moves without a pressed button, so OnMove fires while the pointer only
    // hovers.
    setMouseTracking(true);
    // Safe to claim opacity because paintEvent first fills the whole rect with Color_.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const QString& caption) {
    // Each setter repaints only when the value changes; SetBevels always repaints.
    if (caption == Caption_) return;
    Caption_ = caption;
    update();
}

void Panel::SetColor(const QColor& color) {
    if (color == Color_) return;
    Color_ = color;
    update();
}

void Panel::SetFontColor(const QColor& color) {
    if (color == FontColor_) return;
    FontColor_ = color;
    update();
}

void Panel::SetSelected(bool selected) {
    if (selected == Selected_) return;
    Selected_ = selected;
    update();
}

void Panel::SetCoachMark(bool marked) {
    if (marked == CoachMark_) return;
    CoachMark_ = marked;
    update();
}

void Panel::SetBevels(Bevel outer, Bevel inner) {
    Outer_ = outer;
    Inner_ = inner;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rect = this->rect();
    painter.fillRect(rect, Color_);
    // The border takes two pixels on each side, matching ClientOrigin's (2, 2), so children sit
    // inside it.
    if (SunkenBorder_) {
        // A sunken client edge, two lines deep.
        painter.setPen(BevelShadow);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(BevelDarkShadow);
        painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.topRight() + QPoint(-1, 1));
        painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.bottomLeft() + QPoint(1, -1));
        painter.setPen(BevelHighlight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(BevelLight);
        painter.drawLine(rect.bottomLeft() + QPoint(1, -1), rect.bottomRight() + QPoint(-1, -1));
        painter.drawLine(rect.topRight() + QPoint(-1, 1), rect.bottomRight() + QPoint(-1, -1));
        rect.adjust(2, 2, -2, -2);
    }
    DrawBevel(painter, rect, Outer_);
    DrawBevel(painter, rect, Inner_);
    // The coach mark uses the whole widget rect, outside the bevels; the selection frame uses the
    // rect the bevels left.
    if (CoachMark_) DrawCoachMark(painter, this->rect());
    if (Selected_) DrawSelectionFrame(painter, rect);
    if (!Caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(FontColor_);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, Caption_);
    }
}

GroupBox::GroupBox(QWidget* parent, const QString& caption) : Clickable(parent), Caption_(caption) {
    setMouseTracking(true);
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The frame's top edge runs through the middle of the caption's line height, so the caption
    // sits on it.
    const int middle = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, middle, -1, -1);
    // An etched frame: a dark line with a light one beside it.
    painter.setPen(BevelShadow);
    // The dark rect and the light one are one pixel apart diagonally, which gives the etched look.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(BevelHighlight);
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    const QRect text(8, 0, metrics.horizontalAdvance(Caption_), metrics.height());
    // Two pixels either side of the caption keep the line from touching its letters.
    painter.fillRect(text.adjusted(-2, 0, 2, 0), Qt::black); // a gap in the frame line
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, Caption_);
}

Image::Image(QWidget* parent) : Clickable(parent) {
    setMouseTracking(true);
}

void Image::SetPicture(const QPixmap& picture) {
    Picture_ = picture;
    Shown_ = picture;
    // Picture_ keeps the unmasked picture for Picture(); only Shown_ is drawn.
    if (Transparent_ && !picture.isNull()) {
        // The colour of the bottom-left pixel is the picture's background.
        const QImage image = picture.toImage();
        const QColor background = image.pixelColor(0, image.height() - 1);
        Shown_.setMask(
            QBitmap::fromImage(image.createMaskFromColor(background.rgb(), Qt::MaskInColor)));
    }
    UpdateOpaque();
    update();
}

void Image::Clear() {
    Picture_ = {};
    Shown_ = {};
    UpdateOpaque();
    update();
}

void Image::SetStretch(bool stretch) {
    Stretch_ = stretch;
    UpdateOpaque();
}

void Image::SetTransparent(bool transparent) {
    Transparent_ = transparent;
    UpdateOpaque();
}

void Image::UpdateOpaque() {
    const QSizeF shown = Shown_.deviceIndependentSize();
    // Unscaled, the picture must be at least the widget's size in device-independent pixels;
    // stretched, it always fills it.
    const bool covers = Stretch_ || (shown.width() >= width() && shown.height() >= height());
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !Shown_.isNull() && !Transparent_ && !Shown_.hasAlpha() && covers);
}

void Image::resizeEvent(QResizeEvent* event) {
    Clickable::resizeEvent(event);
    // A resize can change whether the unscaled picture still covers the widget.
    UpdateOpaque();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!Shown_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (Stretch_)
            painter.drawPixmap(rect(), Shown_);
        else
            painter.drawPixmap(0, 0, Shown_);
    }
    // Over the focus frame: its dashes leave the yellow showing between them.
    if (hasFocus()) DrawSelectionFrame(painter, rect());
    if (CoachMark_) DrawCoachMark(painter, rect());
}

void Image::SetCoachMark(bool marked) {
    if (CoachMark_ == marked) return;
    CoachMark_ = marked;
    update();
}

void Image::focusInEvent(QFocusEvent* event) {
    Clickable::focusInEvent(event);
    // Repaints to show or remove the selection frame.
    update();
}

void Image::focusOutEvent(QFocusEvent* event) {
    Clickable::focusOutEvent(event);
    update();
}

void FramedButton::SetBackdrop(const QColor& colour) {
    Backdrop_ = colour;
    // An invalid colour turns the backdrop and the opacity off together.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid());
}

void FramedButton::paintEvent(QPaintEvent* event) {
    // The temporary painter ends with the statement, before the button's own painting opens its
    // painter.
    if (Backdrop_.isValid()) QPainter(this).fillRect(rect(), Backdrop_);
    QPushButton::paintEvent(event);
    // As the styles do: the frame shows once the keyboard has moved the focus, never to a player
    // who only clicks, although the button holds the focus from the start.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    // Drawn after the button's own painting, so the frame lies on top of it.
    QPainter painter(this);
    DrawSelectionFrame(painter, rect());
}

Label::Label(QWidget* parent, const QString& text) : Clickable(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setMouseTracking(true);
}

} // namespace zorbalo::ui
