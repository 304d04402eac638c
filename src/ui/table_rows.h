// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A CSV table read as the codes the window "Kodi no tabulas" shows and
// makes: each row's form with the batch's columns and rules, or why it
// cannot be one. It reads a file: never on the GUI thread.

#include "compose/form_state.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace kvikods {

enum class TableFileType { png, svg };

// The window's options for rows that do not set them in a column of their own.
struct TableDefaults {
    Correction level = Correction::Q; // for rows with no "level" column
    bool captions = false;            // the caption switch: every row gets one
    TableFileType fileType = TableFileType::png;
};

struct TableRow {
    std::size_t line = 0;         // the line the row starts on, from 1
    std::optional<FormState> form; // absent when the row is in error
    std::string message;           // why not, in Latvian; empty for a good row
    std::string fileName;          // the name it gets, unique in the table
    TableFileType fileType = TableFileType::png;
    std::optional<double> fontPoints; // the row's "font-size", for sheets
};

// A table that cannot be read at all: an unclosed quote, invalid UTF-8, an
// unknown column…
struct TableProblem {
    std::size_t line = 0;
    std::string message; // Latvian
};

class TableRows {
public:
    // The table at `path` with its header read, or why not.
    static std::variant<std::unique_ptr<TableRows>, TableProblem> open(const std::string& path,
                                                                        const TableDefaults& defaults);
    ~TableRows();
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // The next row; absent at the end, or at a problem that problem() then holds.
    std::optional<TableRow> next();
    const std::optional<TableProblem>& problem() const { return problem_; }

private:
    struct State;
    explicit TableRows(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
    std::optional<TableProblem> problem_;
};

} // namespace kvikods
