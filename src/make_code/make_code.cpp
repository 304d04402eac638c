// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "make_code.h"

#include "compose/payload.h"

namespace kvikods {

// The limit makeCode checks a payload against before it calls the encoder.
std::size_t largestPayloadBytes(Correction level)
{
    // Version 40 in byte mode, as ISO/IEC 18004 lists it; a test holds the
    // encoder to each figure.
    switch (level) {
    case Correction::L: return LARGEST_PAYLOAD_BYTES;
    case Correction::M: return 2331;
    case Correction::Q: return 1663;
    case Correction::H: return 1273;
    }
    // Reached only by a value outside the four levels; it gets the smallest limit, so such a value
    // can refuse too much but never let too much through.
    return 1273;
}

CodeOutcome makeCode(const FormState& state)
{
    PayloadResult built = buildPayload(state);
    if (auto* message = std::get_if<ValidationMessage>(&built)) {
        return CodeFailure{std::move(message->text), {}};
    }
    std::string payload = std::move(std::get<Payload>(built).text);
    const std::size_t mostBytes = largestPayloadBytes(state.correctionLevel);
    // A payload exactly at the limit goes on: at level Q, 1663 bytes reach the encoder and 1664
    // are refused.
    if (payload.size() > mostBytes) {
        // Read before the payload is moved out: the braces below are evaluated left to right, so a
        // size taken there would be that of the emptied string.
        const std::size_t bytes = payload.size();
        return CodeFailure{std::string(CODE_FAILED_MESSAGE), std::move(payload), PayloadTooLong{bytes, mostBytes}};
    }
    std::optional<ModuleMatrix> matrix = qrModuleMatrix(payload, state.correctionLevel);
    if (!matrix) {
        return CodeFailure{std::string(CODE_FAILED_MESSAGE), std::move(payload)};
    }
    return CodeResult{std::move(payload), std::move(*matrix), state.correctionLevel};
}

} // namespace kvikods
