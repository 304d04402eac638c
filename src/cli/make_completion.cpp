// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes kvikods-cli's bash completion from its template and the field table,
// so that the completion offers exactly the options the program takes. Run by
// the build: make_completion TEMPLATE OUTPUT.

#include "batch/cli_kind.h"
#include "batch/form_fields.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kvikods;
using namespace kvikods::batch;

namespace {

std::string option(const FormFieldEntry& field) { return "--" + std::string(field.name); }

std::string joined(const std::vector<std::string>& words, const char* between)
{
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

std::string kindNames(const char* between)
{
    std::vector<std::string> names;
    for (CliKind kind : allCliKinds()) names.emplace_back(cliName(kind));
    return joined(names, between);
}

std::string sharedOptions()
{
    std::vector<std::string> options;
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.kinds.isEvery()) options.push_back(option(field));
    }
    return joined(options, " ");
}

// After a choice option, its cases.
std::string choiceCases()
{
    std::string lines;
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.type != FieldType::choice) continue;
        lines += (lines.empty() ? "" : "\n");
        lines += "        " + option(field) + ") COMPREPLY=($(compgen -W \"" + joined(choiceValues(field), " ") +
                 "\" -- \"$cur\")); return ;;";
    }
    return lines;
}

// After an option that takes free text or a number, nothing to offer. A name
// two kinds share is listed once.
std::string valuePattern()
{
    std::vector<std::string> options;
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.type != FieldType::text && field.type != FieldType::number) continue;
        bool listed = false;
        for (const std::string& known : options) listed = listed || known == option(field);
        if (!listed) options.push_back(option(field));
    }
    return joined(options, "|");
}

std::string kindCases()
{
    std::string lines;
    for (CliKind kind : allCliKinds()) {
        std::vector<std::string> options;
        for (const FormFieldEntry& field : FORM_FIELDS) {
            if (!field.kinds.isEvery() && usedBy(field, kind)) options.push_back(option(field));
        }
        options.emplace_back("$shared");
        lines += (lines.empty() ? "" : "\n");
        lines += "        " + std::string(cliName(kind)) + ") options=\"" + joined(options, " ") + "\" ;;";
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "lietojums: make_completion VEIDNE IZVADE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream read;
    read << in.rdbuf();
    if (!in) {
        std::cerr << "make_completion: nevar nolasīt " << argv[1] << '\n';
        return 1;
    }
    std::string text = read.str();
    const std::vector<std::pair<std::string, std::string>> fills{
        {"@GENERATED@", "Made from the program's field table at build time; edit its template."},
        {"@KINDS@", kindNames(" ")},
        {"@KIND_PATTERN@", kindNames("|")},
        {"@SHARED_OPTIONS@", sharedOptions()},
        {"@CHOICE_CASES@", choiceCases()},
        {"@VALUE_PATTERN@", valuePattern()},
        {"@KIND_CASES@", kindCases()},
    };
    for (const auto& [mark, fill] : fills) {
        const std::size_t at = text.find(mark);
        if (at == std::string::npos) {
            std::cerr << "make_completion: veidnē nav " << mark << '\n';
            return 1;
        }
        text.replace(at, mark.size(), fill);
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "make_completion: nevar ierakstīt " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
