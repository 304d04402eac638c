// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finished_image.h"

#include "compose/caption.h"
#include "compose/label_font_size.h"
#include "render/png_bytes.h"
#include "render/qr_image.h"

namespace kvikods {

// Takes the form's caption choice through to a picture and its PNG bytes. The request is settled
// first, apart from the drawing, so the later steps need only the code and the request, not the
// form.
std::optional<CaptionRequest> captionRequest(const FormState& state)
{
    if (!state.showLabel) {
        return std::nullopt;
    }
    return CaptionRequest{captionText(state), labelFontSizeFrom(state.labelFontSize)};
}

QImage finishedImage(const CodeResult& code, const std::optional<CaptionRequest>& caption)
{
    QImage padded = codeImage(code.matrix);
    // Null is tested first so that no caption is drawn under a failed canvas; without a caption
    // the code's image goes out unchanged.
    if (padded.isNull() || !caption) {
        return padded;
    }
    return drawLabelBelow(padded, QString::fromStdString(caption->text), static_cast<double>(caption->fontSize));
}

std::optional<std::string> finishedPng(const CodeResult& code, const std::optional<CaptionRequest>& caption)
{
    const QImage image = finishedImage(code, caption);
    if (image.isNull()) {
        return std::nullopt;
    }
    return encodePng(image);
}

} // namespace kvikods
