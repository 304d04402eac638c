// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The paper a sheet is printed on, in millimetres.

#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

struct PaperSize {
    std::string name; // "A4", "US-Letter", or "W×H mm" for a size of its own
    double widthMm = 0.0;
    double heightMm = 0.0;
};

PaperSize a4Paper();
PaperSize letterPaper();

// "A4" or "Letter" (also "US-Letter"), ignoring ASCII case; absent otherwise.
std::optional<PaperSize> gridPaperNamed(std::string_view name);

} // namespace kvikods
