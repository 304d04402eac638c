#pragma once
// The two file formats of a code and their endings.

#include <optional>
#include <string_view>

namespace kvikods::cli {

enum class ImageFormat { png, svg };

// ".png" or ".svg".
std::string_view extensionOf(ImageFormat format);

// The format a file name's ending names, in any letter case.
std::optional<ImageFormat> formatOfName(std::string_view name);

// Whether the name's last part is nothing but ".png" or ".svg" ("out/.png").
bool hasOnlyAnEnding(std::string_view name);

// "png" or "svg", in any letter case.
std::optional<ImageFormat> formatNamed(std::string_view word);

} // namespace kvikods::cli
