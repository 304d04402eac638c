// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "generate_action.h"

#include "finished_image.h"
#include "make_code/make_code.h"

namespace kvikods {

GenerateOutcome generateAction(const FormState& state)
{
    GenerateOutcome outcome;
    CodeOutcome made = makeCode(state);
    if (auto* failure = std::get_if<CodeFailure>(&made)) {
        outcome.errorText = std::move(failure->message);
        outcome.lastPayloadPreview = std::move(failure->payload);
        return outcome;
    }
    const CodeResult& code = std::get<CodeResult>(made);
    outcome.lastPayloadPreview = code.payload;

    QImage image = finishedImage(code, captionRequest(state));
    // Only a failed allocation leaves a canvas null; never show that as a code.
    if (image.isNull()) {
        outcome.errorText = std::string(CODE_FAILED_MESSAGE);
        return outcome;
    }
    outcome.qrImage = std::move(image);
    return outcome;
}

} // namespace kvikods
