// SPDX-License-Identifier: GPL-3.0-or-later
// The exported history's column headings in the player's language.
#include "CsvHeadings.h"

#include <QCoreApplication>
#include <QStringList>

namespace zorbalo::ui {

namespace {

// The history's column names, as the export's first line has them.
[[maybe_unused]] constexpr const char* Headings[] = {
    QT_TRANSLATE_NOOP("HistoryCsv", "ended_at"),
    QT_TRANSLATE_NOOP("HistoryCsv", "final_score"),
    QT_TRANSLATE_NOOP("HistoryCsv", "ones"),
    QT_TRANSLATE_NOOP("HistoryCsv", "twos"),
    QT_TRANSLATE_NOOP("HistoryCsv", "threes"),
    QT_TRANSLATE_NOOP("HistoryCsv", "fours"),
    QT_TRANSLATE_NOOP("HistoryCsv", "fives"),
    QT_TRANSLATE_NOOP("HistoryCsv", "sixes"),
    QT_TRANSLATE_NOOP("HistoryCsv", "three_of_a_kind"),
    QT_TRANSLATE_NOOP("HistoryCsv", "four_of_a_kind"),
    QT_TRANSLATE_NOOP("HistoryCsv", "full_house"),
    QT_TRANSLATE_NOOP("HistoryCsv", "small_straight"),
    QT_TRANSLATE_NOOP("HistoryCsv", "large_straight"),
    QT_TRANSLATE_NOOP("HistoryCsv", "zorbalo"),
    QT_TRANSLATE_NOOP("HistoryCsv", "chance"),
    QT_TRANSLATE_NOOP("HistoryCsv", "upper_bonus"),
    QT_TRANSLATE_NOOP("HistoryCsv", "extra_bonuses"),
    QT_TRANSLATE_NOOP("HistoryCsv", "loaded_from_save"),
    QT_TRANSLATE_NOOP("HistoryCsv", "coach_open"),
    QT_TRANSLATE_NOOP("HistoryCsv", "points_lost"),
    QT_TRANSLATE_NOOP("HistoryCsv", "highscore_name"),
    QT_TRANSLATE_NOOP("HistoryCsv", "players"),
    QT_TRANSLATE_NOOP("HistoryCsv", "rank"),
    QT_TRANSLATE_NOOP("HistoryCsv", "opponents"),
};

// A heading with a comma or a quote keeps its field, as the rows' texts do.
QString Field(const QString& heading) {
    if (!heading.contains(',') && !heading.contains('"')) return heading;
    return '"' + QString(heading).replace('"', QStringLiteral("\"\"")) + '"';
}

} // namespace

std::string TranslatedHeadings(const std::string& csv) {
    const auto end = csv.find("\r\n");
    if (end == std::string::npos) return csv;
    QStringList headings;
    for (const auto& name : QString::fromStdString(csv.substr(0, end)).split(','))
        headings << Field(QCoreApplication::translate("HistoryCsv", name.toUtf8().constData()));
    return headings.join(',').toStdString() + csv.substr(end);
}

} // namespace zorbalo::ui
