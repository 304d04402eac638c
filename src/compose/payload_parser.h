#pragma once
// Turns the text a scanned QR code carries back into the form that makes it:
// the inverse of buildPayload, for the payloads the form can hold exactly.

#include "form_state.h"

#include <string_view>

namespace kvikods {

// The form a scanned payload opens in: `base` with currentKind set and that
// kind's fields filled from the payload. Every other field of `base` (the
// other kinds' fields, the caption options, the level, the results) is kept.
// A payload the form cannot hold exactly opens as Teksts with the payload as is.
FormState formFromPayload(std::string_view payload, FormState base);

} // namespace kvikods
