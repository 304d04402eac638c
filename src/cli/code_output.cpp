// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_output.h"

#include "qt_module_loader.h"
#include "compose/payload.h"
#include "code/code_png.h"
#include "code/svg_writer.h"
#include "progress_line.h"

namespace kvikods::cli {

using namespace kvikods::batch;

namespace {

// For a form whose payload was built but whose image could not be made; the payload goes along
// with the general message.
CodeFailure codeFailed(const CodeResult& code) { return CodeFailure{std::string(CODE_FAILED_MESSAGE), code.payload}; }

// A module that cannot be loaded gives its own reason, while a failed drawing gives only the
// general message. Both keep the payload.
CodeFile captionedPngFile(const FormState& form, const CodeResult& code)
{
    const auto module = qtModule();
    if (const auto* why = std::get_if<std::string>(&module)) return CodeFailure{*why, code.payload};
    std::string png;
    // The same caption and size the window's generate action draws.
    if (!std::get<const QtModule*>(module)->captionedPng(code, form, png)) {
        return codeFailed(code);
    }
    return png;
}

} // namespace

std::string tooLongMessage(const PayloadTooLong& tooLong, Correction level)
{
    // Three word forms are passed so that the noun agrees with its number, as in 3000 "baitu" but
    // 1663 "baiti".
    return std::string(CODE_FAILED_MESSAGE) + " Kodējamais teksts ir " +
           countOf(tooLong.bytes, {"# baits", "# baitu", "# baiti"}) + ", bet līmenī " + std::string(rawValue(level)) +
           " kodā ietilpst ne vairāk kā " + countOf(tooLong.mostBytes, {"# baits", "# baitu", "# baiti"}) + ".";
}

std::variant<std::string, CodeFailure> payloadOf(const FormState& form)
{
    PayloadResult built = buildPayload(form);
    // The failure's payload stays empty, since validation stopped before there was one.
    if (auto* message = std::get_if<ValidationMessage>(&built)) return CodeFailure{message->text, {}};
    return std::move(std::get<Payload>(built).text);
}

CodeFile makeCodeFile(const FormState& form, ImageFormat format, PngEffort effort)
{
    CodeOutcome made = makeCode(form);
    if (auto* failure = std::get_if<CodeFailure>(&made)) {
        // The window says only that it failed; here the numbers say why.
        if (failure->tooLong) failure->message = tooLongMessage(*failure->tooLong, form.correctionLevel);
        return std::move(*failure);
    }
    const CodeResult& code = std::get<CodeResult>(made);
    // SVG is decided before the caption, so a form with showLabel set would lose its caption here
    // without a message; callers have to refuse that pair first.
    if (format == ImageFormat::svg) return makeSVG(code.matrix);
    if (form.showLabel) return captionedPngFile(form, code);
    // Only this path uses effort; SVG and captioned images ignore it.
    std::optional<std::string> png = codePng(code.matrix, MODULE_PIXELS, QUIET_ZONE_MODULES, effort);
    if (!png) return codeFailed(code);
    return std::move(*png);
}

std::optional<std::string> prepareCaptions()
{
    // The same call that captionedPngFile() makes. Asking here brings a load failure out once,
    // before any work, instead of in each captioned code.
    const auto module = qtModule();
    if (const auto* why = std::get_if<std::string>(&module)) return *why;
    return std::nullopt;
}

} // namespace kvikods::cli
