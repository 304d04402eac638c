// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "batch_columns.h"

#include "form_fields.h"

#include "compose/ascii_case.h"

#include <algorithm>

namespace kvikods::batch {

namespace {

// Reads a table's header into a column map, then reads rows through that map into filled forms.
// mapColumns has to run first: rowForm finds a cell by the position its column name holds in the
// map. Both stop at the first thing they cannot accept and return a Latvian message in place of
// the result. No state is kept between calls, so the same map serves every row.
constexpr std::string_view KIND_COLUMN = "kind";
constexpr std::string_view FILE_COLUMN = "file";

// Spreadsheets pad header names and choice cells with spaces now and then;
// in those places a space can never be meant.
std::string_view trimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string knownColumns()
{
    std::vector<std::string> names{std::string(KIND_COLUMN), std::string(FILE_COLUMN)};
    for (const FormFieldEntry& field : FORM_FIELDS) {
        // A name that FORM_FIELDS holds more than once is listed once.
        if (std::find(names.begin(), names.end(), field.name) == names.end()) names.emplace_back(field.name);
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

} // namespace

std::variant<BatchColumns, std::string> mapColumns(const std::vector<std::string>& header, bool kindGiven)
{
    BatchColumns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view written = trimSpaces(header[i]);
        // "SSID" and "Kind" are what a spreadsheet's header often holds.
        const std::string name = lowerAscii(written);
        // The comparison comes after trimming and lowering, so "SSID" and " ssid" count as the
        // same column. Nameless columns may repeat.
        if (!name.empty() && std::find(columns.names.begin(), columns.names.end(), name) != columns.names.end()) {
            return "kolonna " + quoted(written) + " ir divreiz";
        }
        if (name == KIND_COLUMN) {
            columns.kind = i;
        } else if (name == FILE_COLUMN) {
            columns.file = i;
        } else if (!name.empty() && !isFormFieldName(name)) {
            return "nezināma kolonna " + quoted(written) + " (der: " + knownColumns() + ")";
        }
        // One entry per header cell, the nameless ones too, so that an index into names is also
        // the index into a row's fields.
        columns.names.push_back(name);
    }
    if (!columns.kind && !kindGiven) return "nav kolonnas „kind”, un nav dots --kind";
    return columns;
}

std::variant<RowForm, std::string> rowForm(const CsvRow& row, const BatchColumns& columns,
                                           const BatchDefaults& defaults)
{
    // A column the header lacks and a cell past the end of a short row both read as empty. The
    // view points into the row's own strings.
    const auto cell = [&row](std::optional<std::size_t> index) -> std::string_view {
        return index && *index < row.fields.size() ? std::string_view(row.fields[*index]) : std::string_view();
    };
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        // Empty cells under no name are let through, as trailing delimiters leave them. With the
        // header "kind,url,", the row "url,x," passes, while "url,x,y" is refused for column 3.
        if ((i >= columns.names.size() || columns.names[i].empty()) && !row.fields[i].empty()) {
            return i >= columns.names.size() ? std::string("rindā ir vairāk lauku nekā galvenē")
                                             : std::to_string(i + 1) + ". kolonnai galvenē nav nosaukuma";
        }
    }

    const std::string_view kindCell = trimSpaces(cell(columns.kind));
    std::optional<CliKind> kind = defaults.kind;
    if (!kindCell.empty()) {
        const auto named = cliKindNamed(kindCell);
        if (!named) return "nezināms veids " + quoted(kindCell) + " (der: " + cliKindList() + ")";
        // The phone mode is compared too, so a "sms" cell is refused when the default kind is tel.
        if (kind && !(*kind == *named)) {
            return "veids " + quoted(kindCell) + " neatbilst --kind " + std::string(cliName(*kind));
        }
        kind = named;
    }
    if (!kind) return std::string("nav norādīts veids (kolonna „kind”)");

    RowForm result{emptyForm(*kind), std::string(cell(columns.file))};
    // The defaults go in before the cells, so a cell applied below can replace them.
    result.form.correctionLevel = defaults.level;
    result.form.showLabel = defaults.caption;
    // In the table's order, so the outcome never depends on the column order.
    for (const FormFieldEntry& field : FORM_FIELDS) {
        // A cell that belongs to another kind is passed over unchecked, which lets one table mix
        // kinds.
        if (!usedBy(field, *kind)) continue;
        const auto at = std::find(columns.names.begin(), columns.names.end(), field.name);
        if (at == columns.names.end()) continue;
        std::string_view value = cell(static_cast<std::size_t>(at - columns.names.begin()));
        // Only typed text keeps its spaces; a choice, number or flag never means one.
        if (field.type != FieldType::text) value = trimSpaces(value);
        if (auto why = applyField(result.form, field, value)) {
            return "kolonna " + quoted(field.name) + ": " + *why;
        }
    }
    return result;
}

} // namespace kvikods::batch
