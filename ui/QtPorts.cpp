// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the engine's ports: bitmap files, message boxes.
#include "QtPorts.h"

#include "MessageBox.h"

#include <QImageReader>

namespace zorbalo::ui {

std::shared_ptr<const Picture> QtPictures::Load(const std::string& file) {
    const QString name = QString::fromStdString(file);
    return std::make_shared<QtPicture>(Cache_.Load(name, [&] {
        QImageReader reader(name, "bmp");
        reader.setAutoDetectImageFormat(false); // no image plugin is loaded to ask about "bmp"
        QImage image = reader.read();
        if (image.isNull())
            throw PictureError("Cannot load picture \"" + file +
                               "\": " + reader.errorString().toStdString());
        return QPixmap::fromImage(std::move(image));
    }));
}

QPixmap PixmapOf(const PictureSlot& slot) {
    if (const auto* picture = dynamic_cast<const QtPicture*>(slot.Image.get()))
        return picture->Pixmap;
    return {};
}

QString DialogText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const std::string& text, const QString& title,
         QMessageBox::StandardButtons buttons) {
    return ShowMessageBox(parent, icon, title, DialogText(text), buttons);
}

} // namespace

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title) {
    BeforeModal_();
    return Show(Parent_, QMessageBox::NoIcon, text, QString::fromStdString(title),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::Message(const std::string& text, const std::string& title) {
    BeforeModal_();
    Show(Parent_, QMessageBox::NoIcon, text, QString::fromStdString(title), QMessageBox::Ok);
}

void QtDialogs::Information(const std::string& text) {
    BeforeModal_();
    Show(Parent_, QMessageBox::Information, text, QStringLiteral("Informationen"), QMessageBox::Ok);
}

} // namespace zorbalo::ui
