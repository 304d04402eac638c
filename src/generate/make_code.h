#pragma once
// Form to payload to code, the part of "Ģenerēt QR" that both the window and
// the command line run, with the one Latvian message for each failure. No Qt.

#include "compose/form_state.h"
#include "render/module_matrix.h"

#include <string>
#include <string_view>
#include <variant>

namespace kvikods {

// The message when the payload is built but no code can be made of it.
inline constexpr std::string_view CODE_FAILED_MESSAGE = "Neizdevās izveidot QR.";

struct CodeResult {
    std::string payload; // never empty
    ModuleMatrix matrix;
    Correction level = Correction::Q;
};

struct CodeFailure {
    std::string message; // the validation's "❗ …" text, or CODE_FAILED_MESSAGE
    std::string payload; // the built payload when only the code failed, else empty
};

using CodeOutcome = std::variant<CodeResult, CodeFailure>;

// Reads the current kind's fields and the correction level. Pure.
CodeOutcome makeCode(const FormState& state);

} // namespace kvikods
