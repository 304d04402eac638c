// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_rows.h"

#include "table_batch.h"

#include <charconv>

namespace kvikods {

// Reads a CSV table one row at a time and turns each row into a form with a file name. open()
// reads the header, maps its columns and keeps the defaults in State; next() then uses that state
// for each row. A bad row comes back with a message and reading can go on, while an error of the
// reader itself ends the reading and is kept in problem_. File names are claimed in row order from
// one registry, so a row's name can depend on the rows before it.
struct TableRows::State {
    // Declared before the reader, which reads from its descriptor, so that it is destroyed after
    // the reader.
    batch::CsvSource source;
    std::optional<batch::CsvReader> reader;
    batch::BatchColumns columns;
    batch::BatchDefaults defaults;
    batch::NameRegistry names;
    TableDefaults options;
    std::optional<std::size_t> fontColumn;
};

namespace {

batch::ImageFormat formatOf(TableFileType type)
{
    return type == TableFileType::svg ? batch::ImageFormat::svg : batch::ImageFormat::png;
}

// The whole cell must be a number: "12.5" gives 12.5, while "12 pt", "12,5" and an empty cell give
// nothing. from_chars ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> pointsIn(const std::string& cell)
{
    double value = 0.0;
    const char* end = cell.data() + cell.size();
    const auto [at, error] = std::from_chars(cell.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

} // namespace

TableRows::TableRows(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because unique_ptr needs the complete State to destroy it.
TableRows::~TableRows() = default;

std::variant<std::unique_ptr<TableRows>, TableProblem> TableRows::open(const std::string& path,
                                                                         const TableDefaults& defaults)
{
    auto state = std::make_unique<State>();
    if (std::optional<std::string> why = state->source.open(path)) return TableProblem{0, *why};
    state->reader.emplace(state->source.fd());
    const std::optional<batch::CsvRow> header = state->reader->next();
    if (!header) {
        // No header can mean a read error or an empty file; the reader's error is asked for first.
        if (const auto& error = state->reader->error()) return TableProblem{error->line, error->message};
        return TableProblem{1, "tabula ir tukša: vajag galvenes rindu"};
    }
    auto mapped = batch::mapColumns(header->fields, false);
    if (auto* why = std::get_if<std::string>(&mapped)) return TableProblem{header->line, *why};
    state->columns = std::get<batch::BatchColumns>(std::move(mapped));
    for (std::size_t i = 0; i < state->columns.names.size(); ++i) {
        if (state->columns.names[i] == "font-size") state->fontColumn = i;
    }
    state->defaults.level = defaults.level;
    state->defaults.format = formatOf(defaults.fileType);
    state->options = defaults;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<TableRows>(new TableRows(std::move(state)));
}

std::optional<TableRow> TableRows::next()
{
    State& s = *state_;
    std::optional<batch::CsvRow> row = s.reader->next();
    if (!row) {
        if (const auto& error = s.reader->error()) problem_ = TableProblem{error->line, error->message};
        return std::nullopt;
    }
    TableRow out;
    out.line = row->line;
    auto made = batch::rowForm(*row, s.columns, s.defaults);
    // Returned before a name is claimed, so a row in error uses up no file name.
    if (auto* why = std::get_if<std::string>(&made)) {
        out.message = "❗ " + *why;
        return out;
    }
    auto& ok = std::get<batch::RowForm>(made);
    // The switch only adds captions; when it is off, a row that asks for one keeps it.
    if (s.options.captions) ok.form.showLabel = true;
    const batch::ChosenName chosen = batch::chooseFileName(ok.file, ok.form, s.defaults.format);
    out.fileName = s.names.claim(chosen.name);
    out.fileType = chosen.format == batch::ImageFormat::svg ? TableFileType::svg : TableFileType::png;
    // A row with fewer fields than the header has no such cell, and its size stays unset.
    if (s.fontColumn && *s.fontColumn < row->fields.size()) out.fontPoints = pointsIn(row->fields[*s.fontColumn]);
    // Moved last, as chooseFileName() above still reads the form.
    out.form = std::move(ok.form);
    return out;
}

} // namespace kvikods
