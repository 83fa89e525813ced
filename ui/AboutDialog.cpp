// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#include "AboutDialog.h"

#include "AboutTexts.h"
#include "MessageBox.h"
#include "PictureFiles.h"

namespace zorbalo::ui {

namespace {

QLabel* AboutLabel(QWidget* parent, const char* name, QRect place, std::string_view text) {
    auto* label = new QLabel(QString::fromUtf8(text.data(), static_cast<int>(text.size())), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    FitText(label);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Form4");
    setWindowTitle("about zorbalo");
    setFixedSize(295, 242);
    setFont(PixelFont("MS Sans Serif", 11));

    Frame = new QGroupBox(this);
    Frame->setObjectName("GroupBox1");
    Frame->setGeometry(8, 8, 281, 201);

    TitleLine = AboutLabel(Frame, "Label1", {56, 16, 94, 16}, "zorbalo v2.1");
    TitleLine->setFont(PixelFont("MS Sans Serif", 13, true));
    FitText(TitleLine);
    AuthorLine = AboutLabel(Frame, "Label3", {43, 37, 126, 13}, AboutAuthorLine);
    ContactLine = AboutLabel(Frame, "Label7", {57, 53, 91, 13}, AboutContactLine);
    Logo = new Image(Frame);
    Logo->setObjectName("Image1");
    Logo->setGeometry(184, 24, 81, 41);
    Logo->SetPicture(StoredPicture(":/pictures/logo.jpg"));
    GreetingsTitle = AboutLabel(Frame, "Label6", {104, 152, 58, 13}, "greetings to:");
    GreetingsLine1 = AboutLabel(Frame, "Label4", {30, 168, 224, 13}, AboutGreetingsLine1);
    GreetingsLine2 = AboutLabel(Frame, "Label5", {69, 184, 141, 13}, AboutGreetingsLine2);

    OkButton = new QPushButton("ok", this);
    OkButton->setObjectName("Button1");
    OkButton->setGeometry(105, 216, 75, 25);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &AboutDialog::Ok);
}

void AboutDialog::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace zorbalo::ui
