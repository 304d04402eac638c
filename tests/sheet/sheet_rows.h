// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rows for the sheet tests, made the way the batch makes them: form → code.

#include "make_code/make_code.h"
#include "sheet/sheet_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace kvikods::test {

// A mix of kinds and symbol sizes (versions 1 to about 8), each payload unique.
inline std::vector<SheetRow> mixedRows(int count, bool captions)
{
    std::vector<SheetRow> rows;
    for (int i = 0; i < count; ++i) {
        FormState form;
        const std::string n = std::to_string(i + 1);
        switch (i % 4) {
        case 0:
            form.currentKind = QRKind::wifi;
            form.ssid = "Viesnīca-" + n;
            form.password = "parole" + n;
            break;
        case 1:
            form.currentKind = QRKind::url;
            form.urlString = "https://example.lv/telpa/" + n;
            break;
        case 2:
            form.currentKind = QRKind::text;
            form.plainText = "Galds " + n;
            break;
        default:
            form.currentKind = QRKind::text;
            form.plainText = "Inventārs " + n + ": " + std::string(static_cast<std::size_t>(i % 7) * 20, 'x');
            break;
        }
        CodeOutcome made = makeCode(form);
        EXPECT_TRUE(std::holds_alternative<CodeResult>(made)) << "row " << n;
        if (!std::holds_alternative<CodeResult>(made)) continue;
        SheetRow row{std::get<CodeResult>(std::move(made)), {}, {}};
        if (captions) row.caption = "Rīga " + n + " ķēķis ŽŪĻ";
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kvikods::test
