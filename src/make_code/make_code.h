// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form to payload to code, the part of "Ģenerēt QR" that both the window and
// the command line run, with the one Latvian message for each failure. No Qt.

#include "compose/form_state.h"
#include "code/module_matrix.h"

#include <cstddef>
#include <optional>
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

// The most payload bytes a code holds at `level`: version 40 in byte mode.
std::size_t largestPayloadBytes(Correction level);

// The most any code holds (level L).
inline constexpr std::size_t LARGEST_PAYLOAD_BYTES = 2953;

// A payload longer than its level holds, in numbers the command line can show.
struct PayloadTooLong {
    std::size_t bytes = 0;     // the payload's length
    std::size_t mostBytes = 0; // largestPayloadBytes at the form's level
};

struct CodeFailure {
    std::string message; // the validation's "❗ …" text, or CODE_FAILED_MESSAGE
    std::string payload; // the built payload when only the code failed, else empty
    std::optional<PayloadTooLong> tooLong = std::nullopt; // why, when the payload was too long
};

using CodeOutcome = std::variant<CodeResult, CodeFailure>;

// Reads the current kind's fields and the correction level. Pure. A payload
// longer than its level holds is refused before the encoder sees it: the
// encoder's memory grows with the input, whatever its length.
CodeOutcome makeCode(const FormState& state);

} // namespace kvikods
