#pragma once
// Human-readable texts derived from the form: the automatic caption drawn
// under the code, and the file name offered when saving.

#include "form_state.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvikods {

// The automatic caption for the current kind, from the fields as typed.
std::string defaultLabelText(const FormState& state);
// The caption drawn when the caption is on: the typed text, trimmed, or the
// automatic caption when nothing but white space was typed.
std::string captionText(const FormState& state);
// The suggested PNG name for the current kind: a stem followed by "_qr.png".
std::string suggestedFilename(const FormState& state);

// The first `count` user-perceived characters (extended grapheme clusters).
std::string firstGraphemes(std::string_view text, std::size_t count);

} // namespace kvikods
