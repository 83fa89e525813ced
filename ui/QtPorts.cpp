// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the engine's ports: bitmap files, message boxes.
#include "QtPorts.h"

#include "MessageBox.h"
#include "PictureFiles.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zorbalo::ui {

// The bare file name is the cache's key. The decoding lambda reads the file at the application's
// device pixel ratio, which is taken anew on each call.
std::shared_ptr<const Picture> QtPictures::Load(const std::string& file) {
    const QString name = QString::fromStdString(file);
    const qreal ratio = qGuiApp->devicePixelRatio();
    return std::make_shared<QtPicture>(
        Cache_.Load(name, [&] { return ReadPictureFile(file, ratio); }));
}

// Empty when the slot holds no image or an image that is not a QtPicture.
QPixmap PixmapOf(const PictureSlot& slot) {
    if (const auto* picture = dynamic_cast<const QtPicture*>(slot.Image.get()))
        return picture->Pixmap;
    return {};
}

// CR LF pairs are replaced first, so each pair becomes one line break rather than two.
QString DialogText(const Text& text) {
    QString shown = Shown(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const Text& text, const QString& title,
         QMessageBox::StandardButtons buttons) {
    return ShowMessageBox(parent, icon, title, DialogText(text), buttons);
}

} // namespace

// Any answer but Yes, the No button included, returns false.
bool QtDialogs::AskYesNo(const Text& text, const Text& title) {
    // Every box runs the hook first, before it opens.
    BeforeModal_();
    return Show(Parent_, QMessageBox::NoIcon, text, Shown(title),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtDialogs::Message(const Text& text, const Text& title) {
    BeforeModal_();
    Show(Parent_, QMessageBox::NoIcon, text, Shown(title), QMessageBox::Ok);
}

void QtDialogs::Information(const Text& text) {
    BeforeModal_();
    // The game's own title for this box, German on purpose.
    Show(Parent_, QMessageBox::Information, text, Shown(ZORBALO_TEXT("engine", "Informationen")),
         QMessageBox::Ok);
}

} // namespace zorbalo::ui
