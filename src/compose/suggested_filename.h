// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file name offered when saving a code, from the form.

#include "form_state.h"

#include <string>

namespace kvikods {

// The suggested PNG name for the current kind: a stem followed by "_qr.png".
std::string suggestedFilename(const FormState& state);

// The name an SVG export offers, from the PNG one: every ".png" in it becomes
// ".svg", not only the last ("a.png_qr.png" -> "a.svg_qr.svg"); any other
// case ("A.PNG") is left alone.
std::string svgFilenameFrom(const std::string& pngName);

} // namespace kvikods
