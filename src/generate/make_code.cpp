/*
 * Runs two steps that can each fail: the form is validated into a payload, then the payload is
 * encoded at the form's correction level. The first failure ends the run with its own message.
 */
#include "make_code.h"

#include "compose/payload.h"

namespace kvikods {

CodeOutcome makeCode(const FormState& state)
{
    PayloadResult built = buildPayload(state);
    if (auto* message = std::get_if<ValidationMessage>(&built)) {
        return CodeFailure{std::move(message->text), {}};
    }
    std::string payload = std::move(std::get<Payload>(built).text);
    std::optional<ModuleMatrix> matrix = qrModuleMatrix(payload, state.correctionLevel);
    if (!matrix) {
        return CodeFailure{std::string(CODE_FAILED_MESSAGE), std::move(payload)};
    }
    return CodeResult{std::move(payload), std::move(*matrix), state.correctionLevel};
}

} // namespace kvikods
