// SPDX-License-Identifier: GPL-3.0-or-later
// The history database's table, version by version, built from the columns of a finished game.
#include "HistorySchema.h"

#include "HistoryColumns.h"

namespace zorbalo::store {

std::string HistoryMigration(int step) {
    const int version = step + 1;
    std::string sql;
    for (const auto& column : GameColumns) {
        if (column.Since != version) continue;
        const std::string definition = std::string(column.Name) + " " + std::string(column.SqlType);
        if (version == 1)
            sql += ",\n        " + definition;
        else
            sql += (sql.empty() ? "" : "\n") + ("ALTER TABLE games ADD COLUMN " + definition + ";");
    }
    // The file keeps the table's text as written here, layout and all.
    if (version == 1) sql = "CREATE TABLE games (\n        id INTEGER PRIMARY KEY" + sql + ");";
    return sql;
}

} // namespace zorbalo::store
