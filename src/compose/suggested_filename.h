#pragma once
// The file name offered when saving a code, from the form.

#include "form_state.h"

#include <string>

namespace kvikods {

// The suggested PNG name for the current kind: a stem followed by "_qr.png".
std::string suggestedFilename(const FormState& state);

} // namespace kvikods
