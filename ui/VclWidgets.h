// SPDX-License-Identifier: GPL-3.0-or-later
// Small widgets that draw like the game's classic controls: bevelled panels, pictures, labels.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace zorbalo::ui {

enum class Bevel { None, Raised, Lowered };

// Everything a player can click or hover calls a handler; a move is accepted so it never reaches
// the parent, as the game counts only moves over a widget's bare area.
class Handlers {
public:
    std::function<void()> OnClick;
    std::function<void()> OnMove;
};

class Panel : public QWidget, public Handlers {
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
    // Children are placed relative to this point, inside a sunken border.
    QPoint ClientOrigin() const { return SunkenBorder_ ? QPoint(2, 2) : QPoint(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString Caption_;
    QColor Color_ = Qt::black;
    QColor FontColor_ = Qt::white;
    Bevel Outer_ = Bevel::Raised;
    Bevel Inner_ = Bevel::None;
    bool SunkenBorder_ = false;
    bool Pressed_ = false;
};

// A frame with a caption on its top edge, drawn on the parent's black.
class GroupBox : public QWidget, public Handlers {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, const QString& caption);
    QString Caption() const { return Caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString Caption_;
    bool Pressed_ = false;
};

// A picture box: unscaled from the top left and clipped, or stretched; optionally transparent.
class Image : public QWidget, public Handlers {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    void Clear();
    const QPixmap& Picture() const { return Picture_; }
    void SetStretch(bool stretch) { Stretch_ = stretch; }
    void SetTransparent(bool transparent) { Transparent_ = transparent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap Picture_;
    QPixmap Shown_;
    bool Stretch_ = false;
    bool Transparent_ = false;
    bool Pressed_ = false;
};

// A plain-text label that can be clicked; text from files never turns into markup.
class Label : public QLabel, public Handlers {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& text = {});

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool Pressed_ = false;
};

// Puts a widget at a place of its parent's client area, as the game's tables give them.
void Place(QWidget* widget, int left, int top, int width, int height);
// A label grows to the right when its text needs more than its width, as labels sized to their
// text do; it never shrinks below the width it was given.
void FitText(QLabel* label);
// A font at a pixel height; "Arial" resolves to Liberation Sans.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

} // namespace zorbalo::ui
