// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two file formats of a code and their endings.

#include <optional>
#include <string_view>

namespace kvikods::batch {

enum class ImageFormat { png, svg };

// Why a caption and SVG do not go together: the app's SVG is the code alone.
inline constexpr const char* CAPTION_NEEDS_PNG = "paraksts var būt tikai PNG attēlā (SVG ir tikai pats kods)";

// ".png" or ".svg".
std::string_view extensionOf(ImageFormat format);

// The format a file name's ending names, in any letter case.
std::optional<ImageFormat> formatOfName(std::string_view name);

// Whether the name's last part is nothing but ".png" or ".svg" ("out/.png").
bool hasOnlyAnEnding(std::string_view name);

// "png" or "svg", in any letter case.
std::optional<ImageFormat> formatNamed(std::string_view word);

} // namespace kvikods::batch
