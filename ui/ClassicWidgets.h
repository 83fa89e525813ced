// SPDX-License-Identifier: GPL-3.0-or-later
// Small widgets that draw like the game's classic controls: bevelled panels, pictures, labels.
#pragma once

#include "Fonts.h" // the widgets' users take their fonts from here too

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QFocusEvent;
#include <functional>

namespace zorbalo::ui {

enum class Bevel { None, Raised, Lowered };

// Everything a player can click or hover calls a handler. A click is a press and a release of
// the left button over the widget; the second press of a double click is no click of its own.
// A move is accepted so it never reaches the parent: the game counts only moves over a widget's
// bare area.
template <typename Base> class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> OnClick;
    std::function<void()> OnMove;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        const bool click = Pressed_ && event->button() == Qt::LeftButton &&
                           this->rect().contains(event->position().toPoint());
        Pressed_ = false;
        if (click && OnClick) OnClick();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Pressed_ = false;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        event->accept();
        if (OnMove) OnMove();
    }

private:
    bool Pressed_ = false;
};

// Each classic widget has a class name of its own, as tests and outside tools see it.
class Panel : public Clickable<QWidget> {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
    void SetCaption(const QString& caption);
    QString Caption() const { return Caption_; }
    void SetColor(const QColor& color);
    QColor Color() const { return Color_; }
    void SetFontColor(const QColor& color);
    QColor FontColor() const { return FontColor_; }
    void SetBevels(Bevel outer, Bevel inner);
    void SetSunkenBorder(bool sunken) { SunkenBorder_ = sunken; }
    // The keyboard's selection: a frame inside the bevels, apart from the caption's colour.
    void SetSelected(bool selected);
    bool Selected() const { return Selected_; }
    // The coach's advice: an outline around the whole button, outside the selection's frame.
    void SetCoachMark(bool marked);
    bool CoachMark() const { return CoachMark_; }
    // Children are placed relative to this point, inside a sunken border.
    QPoint ClientOrigin() const { return SunkenBorder_ ? QPoint(2, 2) : QPoint(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Caption_;
    QColor Color_ = Qt::black;
    QColor FontColor_ = Qt::white;
    Bevel Outer_ = Bevel::Raised;
    Bevel Inner_ = Bevel::None;
    bool SunkenBorder_ = false;
    bool Selected_ = false;
    bool CoachMark_ = false;
};

// A frame with a caption on its top edge, drawn on the parent's black.
class GroupBox : public Clickable<QWidget> {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, const QString& caption);
    QString Caption() const { return Caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Caption_;
};

// A picture box: unscaled from the top left and clipped, or stretched; optionally transparent.
class Image : public Clickable<QWidget> {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    void Clear();
    const QPixmap& Picture() const { return Picture_; }
    void SetStretch(bool stretch);
    void SetTransparent(bool transparent);
    // The coach's advice to keep this die.
    void SetCoachMark(bool marked);
    bool CoachMark() const { return CoachMark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Only tabbing gives a picture focus; it shows as the selection's frame.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A picture that hides the whole place spares the parent's drawing beneath it.
    void UpdateOpaque();

    QPixmap Picture_;
    QPixmap Shown_;
    bool Stretch_ = false;
    bool Transparent_ = false;
    bool CoachMark_ = false;
};

// A plain-text label that can be clicked; text from files never turns into markup.
class Label : public Clickable<QLabel> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& text = {});
};

// A push button whose keyboard focus shows as the selection's yellow frame: the style's own focus
// line was too faint on the board to be seen. Like the style's, it shows only once a key has
// moved the focus.
class FramedButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // The plain colour of the parent beneath the button: the button paints it itself, so that a
    // press, which repaints the button at once, does not repaint the parent too.
    void SetBackdrop(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor Backdrop_;
};

// Puts a widget at a place of its parent's client area, as the game's tables give them.
void Place(QWidget* widget, int left, int top, int width, int height);
// A label grows to the right when its text needs more than its width, as labels sized to their
// text do; it never shrinks below the width it was given.
void FitText(QLabel* label);
// Like FitText, but never wider than limit: a longer text is cut with an ellipsis and shown whole
// in the label's tooltip, so that it cannot run into its neighbour.
void FitTextWithin(QLabel* label, const QString& text, int limit);

} // namespace zorbalo::ui
