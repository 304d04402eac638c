#pragma once
// The form's fields as options: one table that names each field, says which
// kinds use it and how its text goes into the form. The one-code commands take
// these as "--name VALUE", and a batch takes them as the CSV columns of the
// same names, so both read a value the same way.

#include "cli_kind.h"
#include "compose/form_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::batch {

struct FormField {
    std::string_view name; // option name without dashes, and the CSV column
    std::string_view help; // Latvian, for --help
    // A switch on the command line; in a CSV cell a yes/no word.
    bool isFlag = false;
    // Which kinds read it; empty means every kind.
    std::vector<CliKind> kinds;
    // Puts the value into the form the way the window's field would hold it;
    // gives the Latvian reason when the value cannot be such a field.
    std::optional<std::string> (*apply)(FormState& form, std::string_view value) = nullptr;
    // The field's text as the form holds it, so a read code can be shown under
    // the same names ("1" or "0" for a switch); none for the shared options.
    std::string (*value)(const FormState& form) = nullptr;

    bool usedBy(CliKind kind) const;
};

// Each kind's fields in the window's order, then the shared caption and level.
const std::vector<FormField>& formFields();

// The field called `name` for `kind`, if that kind has one.
const FormField* formField(std::string_view name, CliKind kind);

// Whether any kind has a field called `name`.
bool isFormFieldName(std::string_view name);

// A form of that kind with nothing typed yet, as the window starts.
FormState emptyForm(CliKind kind);

// A CSV cell's yes/no word: empty, 0, nē, false … or 1, jā, true …
std::optional<bool> parseYesNo(std::string_view text);

} // namespace kvikods::batch
