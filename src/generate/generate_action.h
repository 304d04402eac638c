#pragma once
// What a press of "Ģenerēt QR" does: payload, code image, quiet zone and the
// optional caption, ending in one of three outcomes.

#include "compose/form_state.h"

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

struct GenerateOutcome {
    std::optional<std::string> errorText;
    std::optional<QImage> qrImage;
    std::string lastPayloadPreview;
};

inline constexpr int QUIET_ZONE_MODULES = 4;
inline constexpr int DEFAULT_LABEL_FONT_SIZE = 18;
inline constexpr int MIN_LABEL_FONT_SIZE = 8;
inline constexpr int MAX_LABEL_FONT_SIZE = 96;

// Reads the form as it is now; the caller stores the three results.
GenerateOutcome generateAction(const FormState& state);

// "+"/"-" and digits only, within int64, else 18; then clamped to 8..96.
int labelFontSizeFrom(std::string_view text);

} // namespace kvikods
