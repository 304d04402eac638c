// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_format.h"

#include "compose/ascii_case.h"


namespace kvikods::batch {

// Matches file names and format words against the two endings, ignoring letter case. The other
// functions take their text from extensionOf, so the spelling of an ending lives here alone.
std::string_view extensionOf(ImageFormat format) { return format == ImageFormat::svg ? ".svg" : ".png"; }

std::optional<ImageFormat> formatOfName(std::string_view name)
{
    for (ImageFormat format : {ImageFormat::png, ImageFormat::svg}) {
        // Strictly longer, so ".png" alone names no format while "a.png" does.
        if (name.size() > extensionOf(format).size() && endsWithAnyCase(name, extensionOf(format))) return format;
    }
    return std::nullopt;
}

bool hasOnlyAnEnding(std::string_view name)
{
    const auto slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    for (ImageFormat format : {ImageFormat::png, ImageFormat::svg}) {
        // Only the part after the last slash counts: "out/.png" is true here, though formatOfName
        // sees a PNG name in it.
        if (last.size() == extensionOf(format).size() && endsWithAnyCase(last, extensionOf(format))) return true;
    }
    return false;
}

std::optional<ImageFormat> formatNamed(std::string_view word)
{
    for (ImageFormat format : {ImageFormat::png, ImageFormat::svg}) {
        // Drops the dot: ".svg" becomes "svg".
        const std::string_view bare = extensionOf(format).substr(1);
        if (word.size() == bare.size() && endsWithAnyCase(word, bare)) return format;
    }
    return std::nullopt;
}

} // namespace kvikods::batch
