// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the engine's ports: bitmap files, message boxes.
#pragma once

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
// with their "@2x" companions on a high-DPI screen.
class QtPictures : public PicturePort {
public:
    std::shared_ptr<const Picture> Load(const std::string& file) override;
};

QPixmap PixmapOf(const PictureSlot& slot);

// Message boxes without icon and the information box; the board is shown first.
class QtDialogs : public DialogPort {
public:
    QtDialogs(QWidget* parent, std::function<void()> beforeModal)
        : Parent_(parent), BeforeModal_(std::move(beforeModal)) {}
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void Message(const std::string& text, const std::string& title) override;
    void Information(const std::string& text) override;

private:
    QWidget* Parent_;
    std::function<void()> BeforeModal_;
};

// The game's texts mark line breaks with carriage returns.
QString DialogText(const std::string& text);

} // namespace zorbalo::ui
