// SPDX-License-Identifier: GPL-3.0-or-later
// Our own small help viewer: one topic of the help file in a window that does not block the game.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace zorbalo::ui {

// The help text is shown as the file's own simple markup, but nothing is ever loaded from
// elsewhere: no pictures, no style sheets, no links followed out of the window. A link to
// "#Topic" opens that topic of the same file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

// The help viewer's widgets by role; the window keeps them, tests read them.
struct HelpViewerWidgets {
    HelpBrowser* Browser;
};

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent);
    // Finds the file at its given path or, failing that, by its bare name in the working
    // directory; a missing file or topic is reported in the window.
    void ShowTopic(const QString& helpFile, const QString& topic);
    QString Topic() const { return Topic_; }

    // The widgets by role, for tests to reach; the window alone changes them.
    const HelpViewerWidgets& Widgets() const { return Widgets_; }

private:
    // Opens the topic a link of the help names; any other link would lead out of the help.
    void FollowLink(const QUrl& link);

    HelpViewerWidgets Widgets_;
    QString HelpFile_;
    QString Topic_;
};

// The topic's section of a help document, or an empty string when it has none.
QString HelpSection(const QString& document, const QString& topic);

// The topic a link inside the help leads to, or an empty string for a link out of it.
QString LinkedTopic(const QUrl& link);

} // namespace zorbalo::ui
