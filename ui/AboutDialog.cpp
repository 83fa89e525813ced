// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#include "AboutDialog.h"

#include "AboutTexts.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "PictureFiles.h"

namespace zorbalo::ui {

namespace {

// The names stay; the "and" between them is said in the player's language.
constexpr const char* GreetingsLine2 =
    QT_TRANSLATE_NOOP("zorbalo::ui::AboutDialog", "Fenna, Gero and Jolanda!");
// Fails the build if the source text marked for translation differs from the shared greeting text,
// so the two cannot drift apart. The translation itself happens in tr at run time.
static_assert(std::string_view(GreetingsLine2) == AboutGreetingsLine2);

// Plain text format stops the text from being read as rich text. FitText runs after the geometry
// is set, so it works on the final place.
QLabel* AboutLabel(QWidget* parent, const char* name, QRect place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    FitText(label);
    return label;
}

// Converts the shared UTF-8 texts from AboutTexts for the QString overload.
QLabel* AboutLabel(QWidget* parent, const char* name, QRect place, std::string_view text) {
    return AboutLabel(parent, name, place,
                      QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("Form4");
    setWindowTitle(tr("about zorbalo"));
    setFixedSize(295, 242);
    setFont(DialogFont(11));

    Widgets_.Frame = new QGroupBox(this);
    Widgets_.Frame->setObjectName("GroupBox1");
    Widgets_.Frame->setGeometry(8, 8, 281, 201);

    Widgets_.TitleLine =
        AboutLabel(Widgets_.Frame, "Label1", {56, 16, 94, 16}, QStringLiteral("zorbalo v2.1"));
    // The bold, larger font is set after AboutLabel has fitted the text, so the fit must be
    // repeated.
    Widgets_.TitleLine->setFont(DialogFont(13, true));
    FitText(Widgets_.TitleLine);
    Widgets_.AuthorLine = AboutLabel(Widgets_.Frame, "Label3", {43, 37, 126, 13}, AboutAuthorLine);
    Widgets_.ContactLine = AboutLabel(Widgets_.Frame, "Label7", {57, 53, 91, 13}, AboutContactLine);
    Widgets_.Logo = new Image(Widgets_.Frame);
    Widgets_.Logo->setObjectName("Image1");
    Widgets_.Logo->setGeometry(184, 24, 81, 41); // its picture is decoded when first shown
    Widgets_.GreetingsTitle =
        AboutLabel(Widgets_.Frame, "Label6", {104, 152, 58, 13}, tr("greetings to:"));
    Widgets_.GreetingsLine1 =
        AboutLabel(Widgets_.Frame, "Label4", {30, 168, 224, 13}, AboutGreetingsLine1);
    Widgets_.GreetingsLine2 =
        AboutLabel(Widgets_.Frame, "Label5", {69, 184, 141, 13}, tr(GreetingsLine2));

    Widgets_.OkButton = new QPushButton(tr("ok"), this);
    Widgets_.OkButton->setObjectName("Button1");
    Widgets_.OkButton->setGeometry(105, 216, 75, 25);
    Widgets_.OkButton->setDefault(true);
    // OK closes the dialog through Ok; as the default button it also answers Enter.
    connect(Widgets_.OkButton, &QPushButton::clicked, this, &AboutDialog::Ok);
}

// The logo is decoded only while its picture is still null, so later showings reuse it. The dialog
// is centred before the base class shows it.
void AboutDialog::showEvent(QShowEvent* event) {
    if (Widgets_.Logo->Picture().isNull())
        Widgets_.Logo->SetPicture(StoredPicture(":/pictures/logo.png"));
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace zorbalo::ui
