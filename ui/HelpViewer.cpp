// SPDX-License-Identifier: GPL-3.0-or-later
// Our own small help viewer: one topic of the help file in a window that does not block the game.
#include "HelpViewer.h"

#include "Fonts.h"
#include "Translations.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QVBoxLayout>

namespace zorbalo::ui {

// Every resource request gets an empty result, so pictures, style sheets and other external files
// in the help markup never load.
QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return {};
}

QString HelpSection(const QString& document, const QString& topic) {
    const QString open = QStringLiteral("<section id=\"%1\">").arg(topic);
    const auto start = document.indexOf(open);
    if (start < 0) return {};
    // Searching from the opening tag means a closing tag that appears before the section is never
    // matched.
    const auto end = document.indexOf(QStringLiteral("</section>"), start);
    if (end < 0) return {};
    // The 10 is the length of "</section>", so the closing tag is kept: an opening tag at 0 and a
    // closing one at 50 give mid(0, 60).
    return document.mid(start, end - start + 10);
}

QString LinkedTopic(const QUrl& link) {
    // Only a bare fragment such as "#Scoring" passes; any scheme, host, path or query makes it a
    // link out of the help.
    if (!link.isRelative() || !link.authority().isEmpty() || !link.path().isEmpty() ||
        link.hasQuery())
        return {};
    return link.fragment();
}

namespace {

// What the topic shows, as its first heading says it: the window's title says the same.
QString Heading(const QTextDocument& document) {
    for (auto block = document.begin(); block != document.end(); block = block.next())
        if (block.blockFormat().headingLevel() == 1) return block.text().trimmed();
    return {};
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpViewer");
    resize(560, 520);
    Widgets_.Browser = new HelpBrowser(this);
    Widgets_.Browser->setObjectName("HelpBrowser");
    // The browser follows no link itself; every click reaches FollowLink through anchorClicked.
    Widgets_.Browser->setOpenLinks(false);
    Widgets_.Browser->setFont(BoardFont(14));
    Widgets_.Browser->document()->setDocumentMargin(16);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Widgets_.Browser);
    connect(Widgets_.Browser, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
}

void HelpViewer::FollowLink(const QUrl& link) {
    const QString topic = LinkedTopic(link);
    if (!topic.isEmpty()) ShowTopic(HelpFile_, topic);
}

void HelpViewer::ShowTopic(const QString& helpFile, const QString& topic) {
    // The given path, not the resolved one, is kept, so a followed link resolves the file the same
    // way again.
    HelpFile_ = helpFile;
    Topic_ = topic;
    QString path = helpFile;
    if (!QFileInfo::exists(path)) {
        // The program names a Windows path; here the file sits in the working directory.
        const QString name = QString(helpFile).replace('\\', '/').section('/', -1);
        path = QDir::current().filePath(name);
    }
    // A translated help sits beside the English one: ZORBALOHELP.de.HLP.
    const QString language = GameLanguage();
    const QFileInfo english(path);
    // A full code such as "de_AT" is tried before "de", and the first file found wins; an empty
    // language keeps the English file.
    for (const QString& code : {language, language.section('_', 0, 0)}) {
        if (code.isEmpty()) break;
        const QString translated = english.dir().filePath(
            QStringLiteral("%1.%2.%3").arg(english.completeBaseName(), code, english.suffix()));
        if (QFileInfo::exists(translated)) {
            path = translated;
            break;
        }
    }
    const QString name = QFileInfo(path).fileName();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Widgets_.Browser->setPlainText(
            tr("The help file %1 cannot be found.\n\nIt belongs in the folder zorbalo "
               "is started from.")
                .arg(name));
    } else {
        const QString section = HelpSection(QString::fromUtf8(file.readAll()), topic);
        if (section.isEmpty())
            Widgets_.Browser->setPlainText(
                tr("The help file %1 has no topic \"%2\".").arg(name, topic));
        else
            Widgets_.Browser->setHtml(section);
    }
    // The heading is read from what the browser now shows, so error texts, which have no heading,
    // fall back to the topic name.
    const QString heading = Heading(*Widgets_.Browser->document());
    setWindowTitle(tr("zorbalo help - %1").arg(heading.isEmpty() ? topic : heading));
    PlaceBesideParentOnce(this);
    show();
    raise();
    activateWindow();
}

} // namespace zorbalo::ui
