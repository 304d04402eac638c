// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a press of "Ģenerēt QR" does: payload, code image, quiet zone and the
// optional caption, ending in one of three outcomes.

#include "compose/form_state.h"

#include <QImage>
#include <optional>
#include <string>

namespace kvikods {

struct GenerateOutcome {
    std::optional<std::string> errorText;
    std::optional<QImage> qrImage;
    std::string lastPayloadPreview;
};

// Reads the form as it is now; the caller stores the three results.
GenerateOutcome generateAction(const FormState& state);

} // namespace kvikods
