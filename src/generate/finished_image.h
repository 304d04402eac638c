// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of a made code, as the window shows and exports it: the code in
// its quiet zone and, when asked for, the caption band under it.

#include "compose/form_state.h"
#include "make_code/make_code.h"

#include <QImage>
#include <optional>
#include <string>

namespace kvikods {

struct CaptionRequest {
    std::string text; // UTF-8, drawn as given
    int fontSize = 0; // pixels, as labelFontSizeFrom() gives them
};

// The caption the window draws for the form: the caption text at the typed
// size, or absent when the caption is off.
std::optional<CaptionRequest> captionRequest(const FormState& state);

// Null only when a canvas cannot be allocated. Without a caption the image is
// 1-bit; with one it is opaque RGB32 (the text has grey edges).
QImage finishedImage(const CodeResult& code, const std::optional<CaptionRequest>& caption);

// The PNG bytes of finishedImage(): 1-bit without a caption, 8-bit grey with
// one, pixel for pixel the window's image. Needs a QGuiApplication for the
// fonts when a caption is asked for. Absent when the image or its encoding fails.
std::optional<std::string> finishedPng(const CodeResult& code, const std::optional<CaptionRequest>& caption);

} // namespace kvikods
