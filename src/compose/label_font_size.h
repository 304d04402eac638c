#pragma once
// The caption's font size: the typed text becomes a whole pixel size.

#include <string_view>

namespace kvikods {

inline constexpr int DEFAULT_LABEL_FONT_SIZE = 18;
inline constexpr int MIN_LABEL_FONT_SIZE = 8;
inline constexpr int MAX_LABEL_FONT_SIZE = 96;

// The default as the form's field holds it.
inline constexpr std::string_view DEFAULT_LABEL_FONT_SIZE_TEXT = "18";

// "+"/"-" and digits only, within int64, else 18; then clamped to 8..96.
int labelFontSizeFrom(std::string_view text);

} // namespace kvikods
