// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Qt module's half of `kvikods-cli sheet`: label products and the PDF,
// behind the module's function table.

#include "qt_module.h"

namespace kvikods::cli::module {

std::vector<std::string> labelListing(const std::string& folder);
SheetSession* openSheet(const SheetSettings& settings, SheetSink sink, std::string& why);
SheetCard addToSheet(SheetSession* sheet, const CodeResult& code, const FormState& form,
                     std::optional<double> fontPoints);
bool finishSheet(SheetSession* sheet, int& pages, std::string& why);
void dropSheet(SheetSession* sheet);

} // namespace kvikods::cli::module
