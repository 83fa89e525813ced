// SPDX-License-Identifier: GPL-3.0-or-later
// The players window: who plays, in which order, and how fast the computers move.
#include "PlayersDialog.h"

#include "Fonts.h"
#include "LineupSettings.h"
#include "MessageBox.h"
#include "NameField.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zorbalo::ui {

namespace {

// A computer joins at the strength most players meet first.
constexpr auto NewComputerStrength = coach::Strength::Casual;

QString KindWord(PlayerKind kind) {
    return kind == PlayerKind::Human ? PlayersDialog::tr("human") : PlayersDialog::tr("computer");
}

QString StrengthWord(coach::Strength strength) {
    // The names as the coach keeps them, for lupdate to find.
    static const char* const words[] = {QT_TRANSLATE_NOOP("PlayersDialog", "beginner"),
                                        QT_TRANSLATE_NOOP("PlayersDialog", "casual"),
                                        QT_TRANSLATE_NOOP("PlayersDialog", "strong"),
                                        QT_TRANSLATE_NOOP("PlayersDialog", "perfect")};
    // Silences the warning about the unused array.
    static_cast<void>(words);
    return QCoreApplication::translate("PlayersDialog",
                                       std::string(coach::NameOf(strength)).c_str());
}

QString SpeedWord(PlaySpeed speed) {
    // The names as the settings file keeps them, for lupdate to find.
    static const char* const words[] = {QT_TRANSLATE_NOOP("PlayersDialog", "normal"),
                                        QT_TRANSLATE_NOOP("PlayersDialog", "fast"),
                                        QT_TRANSLATE_NOOP("PlayersDialog", "instant")};
    static_cast<void>(words);
    // Looks up the settings name, such as "fast", in the same context as the texts above.
    return QCoreApplication::translate("PlayersDialog", NameOf(speed).toUtf8().constData());
}

// The list says what the window's fields say, so a screen reader hears the whole lineup there.
QString ListText(const PlayerLineup& lineup, int index) {
    const Player& player = lineup.At(index);
    const QString what =
        player.Kind == PlayerKind::Human ? KindWord(player.Kind) : StrengthWord(player.Strength);
    // Example: "2. computer 1 (casual)" for a computer at the second place.
    return QStringLiteral("%1. %2 (%3)").arg(index + 1).arg(lineup.ShownName(index), what);
}

// Returns the widget so that it can be created, named and stored in one expression.
template <typename W> W* Named(W* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace

PlayersDialog::PlayersDialog(QWidget* parent, const PlayerLineup& lineup)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Lineup_(lineup) {
    setObjectName("PlayersForm");
    setWindowTitle(tr("players"));
    setFont(DialogFont(13));
    Build();
    // Build must come first. ShowLineup(0) then fills the list, so row 0 exists for sizeHintForRow
    // below. A lineup always has at least one player.
    ShowLineup(0);
    // Room for six players without a scroll bar, and no more.
    auto* list = Widgets_.PlayerList;
    // Six row heights plus the frame at top and bottom.
    list->setFixedHeight(MaxPlayers * list->sizeHintForRow(0) + 2 * list->frameWidth());
}

void PlayersDialog::Build() {
    auto& w = Widgets_;
    w.PlayerList = Named(new QListWidget(this), "PlayerList", tr("players"));
    w.PlayerList->setSelectionMode(QAbstractItemView::SingleSelection);
    w.PlayerList->setMinimumWidth(220);
    auto* listLabel = new QLabel(tr("p&layers, in the order they play:"), this);
    listLabel->setBuddy(w.PlayerList);

    w.AddButton = Named(new QPushButton(tr("&add"), this), "AddButton", tr("add a player"));
    w.RemoveButton =
        Named(new QPushButton(tr("&remove"), this), "RemoveButton", tr("remove the chosen player"));
    w.UpButton =
        Named(new QPushButton(tr("move &up"), this), "UpButton", tr("move the chosen player up"));
    w.DownButton = Named(new QPushButton(tr("move &down"), this), "DownButton",
                         tr("move the chosen player down"));
    // Return in the window means OK, as everywhere.
    for (auto* button : {w.AddButton, w.RemoveButton, w.UpButton, w.DownButton})
        button->setAutoDefault(false); // Return in the window means OK, as everywhere

    w.KindBox = Named(new QComboBox(this), "KindBox", tr("kind of player"));
    for (const auto kind : {PlayerKind::Human, PlayerKind::Computer})
        w.KindBox->addItem(KindWord(kind), static_cast<int>(kind));
    w.NameEdit = Named(new QLineEdit(this), "NameEdit", tr("player's name"));
    w.NameEdit->setValidator(new NameValidator(w.NameEdit));
    w.StrengthBox = Named(new QComboBox(this), "StrengthBox", tr("computer's strength"));
    for (const auto strength : coach::AllStrengths)
        w.StrengthBox->addItem(StrengthWord(strength), static_cast<int>(strength));
    w.SpeedBox = Named(new QComboBox(this), "SpeedBox", tr("speed of the computer players"));
    for (const auto speed : AllSpeeds)
        w.SpeedBox->addItem(SpeedWord(speed), static_cast<int>(speed));
    // Set before the connections below exist, so this does not reach SetSpeed.
    w.SpeedBox->setCurrentIndex(w.SpeedBox->findData(static_cast<int>(Lineup_.Speed())));

    w.Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    w.Buttons->setObjectName("Buttons");
    w.Buttons->button(QDialogButtonBox::Ok)->setAccessibleName("OK");
    w.Buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("cancel"));

    auto* buttonColumn = new QVBoxLayout;
    for (auto* button : {w.AddButton, w.RemoveButton, w.UpButton, w.DownButton})
        buttonColumn->addWidget(button);
    buttonColumn->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(w.PlayerList, 1);
    listRow->addLayout(buttonColumn);

    // The fields of the player chosen in the list, apart from the speed, which is everyone's.
    auto* chosenBox = new QGroupBox(tr("chosen player"), this);
    auto* chosen = new QFormLayout(chosenBox);
    chosen->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    chosen->addRow(tr("&kind:"), w.KindBox);
    chosen->addRow(tr("&name:"), w.NameEdit);
    chosen->addRow(tr("&strength:"), w.StrengthBox);
    auto* speedRow = new QFormLayout;
    speedRow->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    speedRow->addRow(tr("computers' s&peed:"), w.SpeedBox);
    // Wide enough for NameLength of the widest letter, 'W'.
    w.NameEdit->setMinimumWidth(w.NameEdit->fontMetrics().horizontalAdvance('W') * NameLength);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(listRow);
    layout->addWidget(chosenBox);
    layout->addLayout(speedRow);
    layout->addWidget(w.Buttons);
    // The window takes the layout's size, so it grows and shrinks with the lineup.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order of the window, top to bottom, left to right.
    QWidget* order[] = {w.PlayerList,
                        w.AddButton,
                        w.RemoveButton,
                        w.UpButton,
                        w.DownButton,
                        w.KindBox,
                        w.NameEdit,
                        w.StrengthBox,
                        w.SpeedBox,
                        w.Buttons->button(QDialogButtonBox::Ok),
                        w.Buttons->button(QDialogButtonBox::Cancel)};
    // Chains each widget to the next, giving the order listed above.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(w.PlayerList, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
    connect(w.AddButton, &QPushButton::clicked, this, &PlayersDialog::Add);
    connect(w.RemoveButton, &QPushButton::clicked, this, &PlayersDialog::Remove);
    connect(w.UpButton, &QPushButton::clicked, this, [this] { MoveChosen(-1); });
    connect(w.DownButton, &QPushButton::clicked, this, [this] { MoveChosen(1); });
    connect(w.KindBox, &QComboBox::currentIndexChanged, this, [this] {
        // Each field handler copies the chosen player, changes one field and hands the whole
        // player to ChangeChosen.
        Player player = Lineup_.At(Chosen());
        player.Kind = static_cast<PlayerKind>(Widgets_.KindBox->currentData().toInt());
        ChangeChosen(player);
    });
    connect(w.NameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        Player player = Lineup_.At(Chosen());
        // A computer's field shows its "computer N" name, which must never become its Name.
        if (player.Kind != PlayerKind::Human) return;
        player.Name = text;
        ChangeChosen(player);
    });
    connect(w.StrengthBox, &QComboBox::currentIndexChanged, this, [this] {
        Player player = Lineup_.At(Chosen());
        player.Strength = static_cast<coach::Strength>(Widgets_.StrengthBox->currentData().toInt());
        ChangeChosen(player);
    });
    connect(w.SpeedBox, &QComboBox::currentIndexChanged, this, [this] {
        // Only the lineup changes here, since the list does not show the speed.
        Lineup_.SetSpeed(static_cast<PlaySpeed>(Widgets_.SpeedBox->currentData().toInt()));
    });
    connect(w.Buttons, &QDialogButtonBox::accepted, this, &PlayersDialog::accept);
    connect(w.Buttons, &QDialogButtonBox::rejected, this, &PlayersDialog::reject);
}

bool PlayersDialog::event(QEvent* event) {
    // The window is centred again each time it is shown.
    if (event->type() == QEvent::Show) CentreOnScreen(this);
    return QDialog::event(event);
}

void PlayersDialog::accept() {
    // When saving fails, the window stays open with the lineup still in it, instead of losing the
    // player's changes.
    if (!SaveLineup(Lineup_)) {
        ShowMessageBox(this, QMessageBox::Warning, windowTitle(),
                       tr("the players could not be saved in %1.").arg(SettingsFile()),
                       QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}

int PlayersDialog::Chosen() const {
    // With no row current, currentRow is -1, and the first player is taken.
    return std::max(Widgets_.PlayerList->currentRow(), 0);
}

void PlayersDialog::Add() {
    // A new player joins at the end as a computer and becomes the chosen one.
    if (!Lineup_.Add(Player::Computer(NewComputerStrength))) return;
    ShowLineup(Lineup_.Count() - 1);
}

void PlayersDialog::Remove() {
    const int chosen = Chosen();
    if (!Lineup_.Remove(chosen)) return;
    // Keeps the same row, or the new last one. Example: removing index 5 of six players chooses
    // index 4.
    ShowLineup(std::min(chosen, Lineup_.Count() - 1));
}

void PlayersDialog::MoveChosen(int step) {
    const int chosen = Chosen();
    // Move refuses a step past either end, so "move up" on the first row does nothing.
    if (!Lineup_.Move(chosen, chosen + step)) return;
    ShowLineup(chosen + step);
}

void PlayersDialog::ChangeChosen(const Player& player) {
    // Replace's refusal is ignored on purpose: redrawing puts the fields back to what the lineup
    // holds, for example the kind box after a lone player was set to computer.
    Lineup_.Replace(Chosen(), player);
    ShowLineup(Chosen());
}

// The list anew, since a change of one player renumbers the computers after it.
void PlayersDialog::ShowLineup(int chosen) {
    auto* list = Widgets_.PlayerList;
    {
        // Blocked so that rebuilding the list does not call ShowChosen halfway. It is called once,
        // below.
        const QSignalBlocker blocker(list);
        // Existing items are reused. takeItem hands over the surplus item, which must then be
        // deleted here.
        while (list->count() > Lineup_.Count())
            delete list->takeItem(list->count() - 1);
        while (list->count() < Lineup_.Count())
            list->addItem(QString());
        for (int index = 0; index < Lineup_.Count(); ++index)
            list->item(index)->setText(ListText(Lineup_, index));
        list->setCurrentRow(chosen);
    }
    ShowChosen();
}

// The fields show the chosen player; they change the lineup only when the player changes them.
void PlayersDialog::ShowChosen() {
    auto& w = Widgets_;
    const int chosen = Chosen();
    const Player& player = Lineup_.At(chosen);
    const bool human = player.Kind == PlayerKind::Human;
    {
        // Blocked so that showing the player does not fire the handlers, which would call
        // ChangeChosen and redraw again.
        const QSignalBlocker kind(w.KindBox), name(w.NameEdit), strength(w.StrengthBox);
        w.KindBox->setCurrentIndex(w.KindBox->findData(static_cast<int>(player.Kind)));
        // A computer's field shows the name it plays under, which is not its to change.
        const QString shown = human ? player.Name : Lineup_.ShownName(chosen);
        // Only a real difference is written, so a name kept as typed does not have its text reset
        // under the cursor.
        if (w.NameEdit->text() != shown) w.NameEdit->setText(shown);
        w.StrengthBox->setCurrentIndex(w.StrengthBox->findData(static_cast<int>(player.Strength)));
    }
    // A player alone is the solo game's human; a computer needs someone to play against.
    w.KindBox->setEnabled(Lineup_.Count() > 1);
    w.NameEdit->setEnabled(human);
    w.StrengthBox->setEnabled(!human);
    w.AddButton->setEnabled(Lineup_.CanAdd());
    w.RemoveButton->setEnabled(Lineup_.CanRemove());
    // Moving up needs a player above the chosen one, and moving down one below.
    w.UpButton->setEnabled(chosen > 0);
    w.DownButton->setEnabled(chosen < Lineup_.Count() - 1);
}

} // namespace zorbalo::ui
