#include "code_output.h"

#include "caption_loader.h"
#include "compose/payload.h"
#include "generate/generate_action.h"
#include "render/module_matrix.h"
#include "render/png_bytes.h"
#include "render/svg_writer.h"

namespace kvikods::cli {

namespace {

constexpr const char* IMAGING_FAILED = "Neizdevās izveidot QR.";

CodeFile svgFile(const FormState& form)
{
    auto payload = payloadOf(form);
    if (auto* failure = std::get_if<CodeFailure>(&payload)) return *failure;
    const auto matrix = qrModuleMatrix(std::get<std::string>(payload), form.correctionLevel);
    if (!matrix) return CodeFailure{IMAGING_FAILED};
    return makeSVG(*matrix);
}

CodeFile barePngFile(const FormState& form)
{
    GenerateOutcome outcome = generateAction(form);
    if (outcome.errorText) return CodeFailure{*outcome.errorText};
    const auto bytes = pngBytes(*outcome.qrImage);
    if (!bytes) return CodeFailure{IMAGING_FAILED};
    return std::string(bytes->constData(), static_cast<std::size_t>(bytes->size()));
}

CodeFile captionedPngFile(const FormState& form)
{
    const auto module = captionModule();
    if (const auto* why = std::get_if<std::string>(&module)) return CodeFailure{*why};
    std::string png;
    std::string message;
    if (!std::get<const CaptionModule*>(module)->captionedPng(form, png, message)) return CodeFailure{message};
    return png;
}

} // namespace

std::variant<std::string, CodeFailure> payloadOf(const FormState& form)
{
    PayloadResult built = buildPayload(form);
    if (auto* message = std::get_if<ValidationMessage>(&built)) return CodeFailure{message->text};
    return std::move(std::get<Payload>(built).text);
}

CodeFile makeCodeFile(const FormState& form, ImageFormat format)
{
    if (format == ImageFormat::svg) return svgFile(form);
    return form.showLabel ? captionedPngFile(form) : barePngFile(form);
}

std::optional<std::string> prepareCaptions()
{
    const auto module = captionModule();
    if (const auto* why = std::get_if<std::string>(&module)) return *why;
    return std::nullopt;
}

} // namespace kvikods::cli
