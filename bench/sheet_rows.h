// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows the sheet benchmarks lay out: what a hotel, an office and a
// restaurant print (Wi-Fi cards, asset URLs, table texts), each with a caption.

#include "make_code/make_code.h"
#include "sheet/sheet_writer.h"

#include <string>
#include <variant>

namespace kvikods::bench {

inline FormState mixedForm(long i)
{
    FormState form;
    const std::string n = std::to_string(i + 1);
    switch (i % 3) {
    case 0:
        form.currentKind = QRKind::wifi;
        form.ssid = "Viesnīca-" + n;
        form.password = "istaba-" + n + "-parole";
        break;
    case 1:
        form.currentKind = QRKind::url;
        form.urlString = "https://inventars.example.lv/dators/" + n;
        break;
    default:
        form.currentKind = QRKind::text;
        form.plainText = "Galds " + n + " — ēdienkarte pie bāra";
        break;
    }
    return form;
}

// The form's code and a caption of its own; the code is always made.
inline SheetRow mixedRow(long i)
{
    CodeOutcome made = makeCode(mixedForm(i));
    return SheetRow{std::get<CodeResult>(std::move(made)), "Rinda " + std::to_string(i + 1) + " — ķēķis", {}};
}

} // namespace kvikods::bench
