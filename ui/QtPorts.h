// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the engine's ports: bitmap files, message boxes.
#pragma once

#include "PictureCache.h"
#include "engine/Ports.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace zorbalo::ui {

class QtPicture : public Picture {
public:
    explicit QtPicture(QPixmap pixmap) : Pixmap(std::move(pixmap)) {}
    QPixmap Pixmap;
};

// Loads bitmap files by bare name from the working directory, every time they are asked for,
// with their "@2x" companions on a high-DPI screen; a file that has not changed since its last
// load is not decoded again.
class QtPictures : public PicturePort {
public:
    std::shared_ptr<const Picture> Load(const std::string& file) override;

private:
    PictureCache Cache_;
};

QPixmap PixmapOf(const PictureSlot& slot);

// Message boxes without icon and the information box; the board is shown first.
class QtDialogs : public DialogPort {
public:
    QtDialogs(QWidget* parent, std::function<void()> beforeModal)
        : Parent_(parent), BeforeModal_(std::move(beforeModal)) {}
    bool AskYesNo(const Text& text, const Text& title) override;
    void Message(const Text& text, const Text& title) override;
    void Information(const Text& text) override;

private:
    QWidget* Parent_;
    std::function<void()> BeforeModal_;
};

// The game's texts mark line breaks with carriage returns.
QString DialogText(const Text& text);

} // namespace zorbalo::ui
