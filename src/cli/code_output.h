// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place the command line turns a form into file bytes: the app's own
// path from form to payload to code to PNG or SVG. A code without a caption
// never needs Qt; a caption is drawn by the Qt module, loaded only
// when a caption is asked for.

#include "batch/code_format.h"
#include "compose/form_state.h"
#include "make_code/make_code.h"
#include "code/png_rows.h"

#include <optional>
#include <string>
#include <variant>

namespace kvikods::cli {

using batch::ImageFormat;

// The app's failure: its Latvian message (and the payload when only the code failed).
using kvikods::CodeFailure;
using CodeFile = std::variant<std::string, CodeFailure>;

// PNG or SVG bytes for the form, exactly as the app would save them, or the
// app's message. Safe to call from several threads at once; a form with the
// caption on needs prepareCaptions() first. SVG has no caption (the app's
// SVG is the code alone), so callers refuse that pair before asking.
// A batch asks for PngEffort::fastest: the same pixels, sooner.
CodeFile makeCodeFile(const FormState& form, ImageFormat format, PngEffort effort = PngEffort::smallest);

// "Neizdevās izveidot QR. Kodējamais teksts ir 3000 baitu, bet līmenī Q kodā
// ietilpst ne vairāk kā 1663 baiti."
std::string tooLongMessage(const PayloadTooLong& tooLong, Correction level);

// The payload, or the app's validation message. Needs no imaging at all.
std::variant<std::string, CodeFailure> payloadOf(const FormState& form);

// Loads the Qt module for captions; call once on the main thread before workers
// start. Gives the Latvian reason when it cannot be loaded.
std::optional<std::string> prepareCaptions();

} // namespace kvikods::cli
