// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paper_size.h"

#include "compose/ascii_case.h"

namespace kvikods {

// Supplies the two papers known by heart, both upright, and finds them by name; "letter" in any
// case yields the paper named "US-Letter".
PaperSize a4Paper() { return {"A4", 210.0, 297.0}; }

PaperSize letterPaper() { return {"US-Letter", 215.9, 279.4}; }

std::optional<PaperSize> gridPaperNamed(std::string_view name)
{
    if (equalsAnyCase(name, "A4")) return a4Paper();
    if (equalsAnyCase(name, "Letter") || equalsAnyCase(name, "US-Letter")) return letterPaper();
    return std::nullopt;
}

} // namespace kvikods
