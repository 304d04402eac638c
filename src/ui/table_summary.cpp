// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_summary.h"

#include "compose/latvian_plural.h"

namespace kvikods {

namespace {

// The form for `count`, with its "#" replaced by the number.
std::string counted(std::size_t count, const CountedForms& forms)
{
    // `#` marks where the number goes: for 2 rows the form "# rindas ar kļūdām" becomes "2 rindas
    // ar kļūdām". A form without the mark is returned unchanged.
    std::string text = formFor(count, forms);
    const std::size_t at = text.find('#');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(count));
    return text;
}

} // namespace

std::string rowErrorsText(std::size_t errors)
{
    if (errors == 0) return "Visas rindas ir derīgas";
    // The three forms are passed in the order formFor() picks from, so they cannot be swapped
    // freely.
    return counted(errors, {"# rinda ar kļūdu", "# rindu ar kļūdām", "# rindas ar kļūdām"});
}

// Joins up to three parts: codes, then pages after a comma, then skipped rows after a semicolon.
// With 22 codes, 2 pages and 1 failed row, a PDF run gives all three; a folder run leaves out the
// pages, and a run without failures ends after the part before.
std::string runSummary(const TableJobResult& result, TableJob::Output output)
{
    std::string text = counted(result.codes, {"Izveidots # kods", "Izveidots # kodu", "Izveidoti # kodi"});
    if (output == TableJob::Output::pdf) {
        text += ", " + counted(static_cast<std::size_t>(result.pages), {"# lapa", "# lapu", "# lapas"});
    }
    if (result.failed > 0) {
        text += "; " + counted(result.failed, {"# rinda ar kļūdu izlaista", "# rindu ar kļūdām izlaista",
                                               "# rindas ar kļūdām izlaistas"});
    }
    return text + ".";
}

} // namespace kvikods
