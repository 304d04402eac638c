// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Making a CSV table's codes for the window: PNG or SVG files in a folder,
// or a PDF of printable pages. It runs off the GUI thread, counts the rows
// it has finished for the progress bar and stops at a cancel. A cancelled or
// failed run leaves only whole files, and no PDF at all.

#include "sheet/sheet_writer.h"
#include "table_rows.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kvikods {

struct TableJob {
    enum class Output { folder, pdf };
    std::string csvPath;
    TableDefaults defaults;
    Output output = Output::folder;
    std::string target; // the folder, or the PDF file
    SheetOptions sheet; // for the PDF
};

// Shared with the GUI thread while the job runs.
struct TableProgress {
    std::atomic<std::size_t> rowsDone{0};
    std::atomic<bool> cancel{false};
};

// A row whose status changed while it was made: a failure, or a warning such
// as SMALL_MODULE_WARNING on a code that was still made.
struct RowNote {
    std::size_t line = 0;
    std::string message; // Latvian
    bool failed = false;
};

struct TableJobResult {
    std::size_t codes = 0;   // files written, or cards laid out
    std::size_t failed = 0;  // rows in error, left out
    int pages = 0;           // of the PDF
    bool cancelled = false;
    std::optional<std::string> failure; // why the whole run stopped, in Latvian
    std::vector<RowNote> notes;
};

TableJobResult runTableJob(const TableJob& job, TableProgress& progress);

} // namespace kvikods
