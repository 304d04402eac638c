// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window's table shows for each row of a CSV table, before any
// code is made: its kind, its content, its file and whether it can be made.
// Reads the whole file: never on the GUI thread.

#include "table_rows.h"

#include <QString>

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace kvikods {

inline constexpr char ROW_READY[] = "✓";
// The table shows at most this many rows; every row is still checked and
// counted, and made. Memory then stays bounded whatever the file's length.
inline constexpr std::size_t MAX_SHOWN_ROWS = 100000;
// How much of a long payload "Saturs" shows.
inline constexpr std::size_t CONTENT_GRAPHEMES = 60;

struct PreviewRow {
    std::size_t line = 0;
    QString kind;    // the kind's title, as the window's picker shows it
    QString content; // the caption text, or the payload's first characters
    QString file;
    QString status;  // ROW_READY, or why the row cannot be made
    bool error = false;
};

struct TablePreview {
    std::vector<PreviewRow> rows; // the first MAX_SHOWN_ROWS
    std::size_t total = 0;        // every row of the table
    std::size_t errors = 0;       // of every row
};

std::variant<TablePreview, TableProblem> previewTable(const std::string& path, const TableDefaults& defaults);

// The status of one row as the window shows it: ROW_READY, or the window's
// own message, such as "❗ Ievadi SSID.".
PreviewRow previewRow(const TableRow& row);

} // namespace kvikods
