#include "paper_size.h"

#include <algorithm>
#include <cctype>

namespace kvikods {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

PaperSize a4Paper() { return {"A4", 210.0, 297.0}; }

PaperSize letterPaper() { return {"US-Letter", 215.9, 279.4}; }

std::optional<PaperSize> gridPaperNamed(std::string_view name)
{
    if (sameIgnoringCase(name, "A4")) return a4Paper();
    if (sameIgnoringCase(name, "Letter") || sameIgnoringCase(name, "US-Letter")) return letterPaper();
    return std::nullopt;
}

} // namespace kvikods
