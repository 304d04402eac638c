// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a batch CSV's header means, and each row read as a form: the columns
// are "kind", "file" and the option names of the one-code commands.

#include "cli_kind.h"
#include "code_format.h"
#include "compose/form_state.h"
#include "csv_reader.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kvikods::batch {

struct BatchColumns {
    std::vector<std::string> names; // per column, in small letters; "" for a column without a name
    std::optional<std::size_t> kind;
    std::optional<std::size_t> file;
};

// The header's columns, matched in any ASCII letter case, or the Latvian
// reason it cannot be used (an unknown, repeated or missing column). `kindGiven`: --kind stands in for the column.
std::variant<BatchColumns, std::string> mapColumns(const std::vector<std::string>& header, bool kindGiven);

struct BatchDefaults {
    std::optional<CliKind> kind;   // --kind
    Correction level = Correction::Q;
    ImageFormat format = ImageFormat::png;
    bool caption = false; // a caption for rows whose "caption" cell does not say
};

struct RowForm {
    FormState form;
    std::string file; // the "file" cell, as written
};

// The row as the form the window would hold, or the Latvian reason a cell
// cannot be such a form (unknown kind, a value outside its choices …).
std::variant<RowForm, std::string> rowForm(const CsvRow& row, const BatchColumns& columns,
                                           const BatchDefaults& defaults);

} // namespace kvikods::batch
