#include "generate_action.h"

#include "compose/caption.h"
#include "compose/payload.h"
#include "compose/text_classes.h"
#include "render/qr_image.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kvikods {

namespace {

constexpr const char* IMAGING_FAILED = "Neizdevās izveidot QR.";

std::string captionFor(const FormState& state)
{
    std::string typed = trimWhitespaceAndNewlines(state.labelTextOverride);
    return typed.empty() ? defaultLabelText(state) : typed;
}

} // namespace

int labelFontSizeFrom(std::string_view text)
{
    // from_chars takes a "-" but not a "+", so a leading "+" is stepped over;
    // "+-5" must still fail, hence the check on what follows it.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return DEFAULT_LABEL_FONT_SIZE;
        }
    }
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc{} || ptr != end) {
        value = DEFAULT_LABEL_FONT_SIZE;
    }
    return static_cast<int>(std::clamp<std::int64_t>(value, MIN_LABEL_FONT_SIZE, MAX_LABEL_FONT_SIZE));
}

GenerateOutcome generateAction(const FormState& state)
{
    GenerateOutcome outcome;
    PayloadResult built = buildPayload(state);
    if (auto* message = std::get_if<ValidationMessage>(&built)) {
        outcome.errorText = message->text;
        return outcome;
    }
    outcome.lastPayloadPreview = std::get<Payload>(built).text;

    std::optional<QImage> code = generateQRImage(outcome.lastPayloadPreview, state.correctionLevel);
    if (!code) {
        outcome.errorText = IMAGING_FAILED;
        return outcome;
    }

    const int quietZone = static_cast<int>(FormState::qrScale) * QUIET_ZONE_MODULES;
    QImage padded = addQuietZone(*code, quietZone);
    if (padded.isNull()) {
        outcome.errorText = IMAGING_FAILED;
        return outcome;
    }
    if (!state.showLabel) {
        outcome.qrImage = std::move(padded);
        return outcome;
    }
    const std::string caption = captionFor(state);
    QImage captioned = drawLabelBelow(padded, QString::fromStdString(caption),
                                      static_cast<double>(labelFontSizeFrom(state.labelFontSize)));
    // Only a failed allocation leaves a canvas null; never show that as a code.
    if (captioned.isNull()) {
        outcome.errorText = IMAGING_FAILED;
        return outcome;
    }
    outcome.qrImage = std::move(captioned);
    return outcome;
}

} // namespace kvikods
