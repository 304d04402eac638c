// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption drawn under the code, from the form. Its grapheme rules need
// ICU, so these live in their own small library (kvikods_caption) that only
// the window and the command line's Qt module link.

#include "form_state.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvikods {

// The automatic caption for the current kind, from the fields as typed.
std::string defaultLabelText(const FormState& state);
// The caption drawn when the caption is on: the typed text, trimmed, or the
// automatic caption when nothing but white space was typed.
std::string captionText(const FormState& state);

// The first `count` user-perceived characters (extended grapheme clusters).
std::string firstGraphemes(std::string_view text, std::size_t count);

} // namespace kvikods
