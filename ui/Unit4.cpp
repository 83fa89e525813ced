// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#include "Unit4.h"

#include "AboutTexts.h"
#include "MessageBox.h"

namespace zorbalo::ui {

namespace {

// The label is made from UTF-8 bytes as plain text and fitted to its text at the font it has at
// that moment.
QLabel* AboutLabel(QWidget* parent, const char* name, QRect place, std::string_view text) {
    auto* label = new QLabel(QString::fromUtf8(text.data(), static_cast<int>(text.size())), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    FitText(label);
    return label;
}

} // namespace

TForm4::TForm4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Form4");
    setWindowTitle("about zorbalo");
    setFixedSize(295, 242);
    // The dialog's font is set before any label exists, so every label inherits it and FitText
    // measures with it.
    setFont(PixelFont("MS Sans Serif", 11));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 8, 281, 201);

    Label1 = AboutLabel(GroupBox1, "Label1", {56, 16, 94, 16}, "zorbalo v2.1");
    Label1->setFont(PixelFont("MS Sans Serif", 13, true));
    // AboutLabel fitted the title at the inherited 11-pixel font. It is fitted again for the
    // larger bold one.
    FitText(Label1);
    Label3 = AboutLabel(GroupBox1, "Label3", {43, 37, 126, 13}, AboutAuthorLine);
    Label7 = AboutLabel(GroupBox1, "Label7", {57, 53, 91, 13}, AboutContactLine);
    Image1 = new Image(GroupBox1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(184, 24, 81, 41);
    Image1->SetPicture(QPixmap(":/pictures/logo.jpg"));
    Label6 = AboutLabel(GroupBox1, "Label6", {104, 152, 58, 13}, "greetings to:");
    Label4 = AboutLabel(GroupBox1, "Label4", {30, 168, 224, 13}, AboutGreetingsLine1);
    Label5 = AboutLabel(GroupBox1, "Label5", {69, 184, 141, 13}, AboutGreetingsLine2);

    Button1 = new QPushButton("ok", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(105, 216, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

// The dialog is centred before the base class shows it, on every showing.
void TForm4::showEvent(QShowEvent* event) {
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace zorbalo::ui
