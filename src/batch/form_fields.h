// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The form's fields as the command line reads them. The one-code commands take
// each field of the shared table as "--name VALUE", and a batch takes them as
// the CSV columns of the same names, so both read a value the same way.

#include "cli_kind.h"
#include "compose/field_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::batch {

// Whether `kind` has the field (the shared options belong to every kind).
bool usedBy(const FormFieldEntry& field, CliKind kind);

// The field called `name` for `kind`, if that kind has one.
const FormFieldEntry* formField(std::string_view name, CliKind kind);

// Whether any kind has a field called `name`.
bool isFormFieldName(std::string_view name);

// A choice field's cases by their raw values, in declared order; none for other fields.
std::vector<std::string> choiceValues(const FormFieldEntry& field);

// What the help shows as the option's value: "TEKSTS", "N" or the choices ("L|M|Q|H").
std::string valueName(const FormFieldEntry& field);

// Puts the value into the form the way the window's field would hold it, or
// gives the Latvian reason it cannot be such a field. An empty choice keeps
// the window's default.
std::optional<std::string> applyField(FormState& form, const FormFieldEntry& field, std::string_view value);

// The field's text as the form holds it, so a read code can be shown under
// the same names: "1" or "0" for a flag, the raw value of a choice.
std::string fieldValue(const FormState& form, const FormFieldEntry& field);

// A form of that kind with nothing typed yet, as the window starts.
FormState emptyForm(CliKind kind);

// A CSV cell's yes/no word: empty, 0, nē, false … or 1, jā, true …
std::optional<bool> parseYesNo(std::string_view text);

} // namespace kvikods::batch
