// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the main window knows: selections, typed text, caption options
// and the text results of the last generate press. The current image belongs
// to the layer that owns images and is kept beside this record, not in it.

#include "code_geometry.h"
#include "kinds.h"
#include "label_font_size.h"

#include <optional>
#include <string>

namespace kvikods {

struct FormState {
    // Result: the message of the error line; absent means no error line.
    std::optional<std::string> errorText;
    // Pixels per QR module in the raster image. Not editable. The writers
    // read MODULE_PIXELS itself; this is the same number, as the form's record.
    static constexpr double qrScale = MODULE_PIXELS;
    Correction correctionLevel = Correction::Q;
    QRKind currentKind = QRKind::wifi;

    std::string ssid;
    std::string password;
    bool showPassword = false;
    Security currentSecurity = Security::WPA;
    bool isHidden = false;

    std::string urlString;
    std::string plainText;

    PhoneMode currentPhoneMode = PhoneMode::tel;
    std::string phoneNumber;
    std::string smsBody;

    std::string vFirstName;
    std::string vLastName;
    std::string vOrg;
    std::string vTitle;
    std::string vPhone;
    std::string vEmail;
    std::string vURL;

    std::string latitude;
    std::string longitude;

    bool showLabel = false;
    std::string labelTextOverride;
    std::string labelFontSize = std::string(DEFAULT_LABEL_FONT_SIZE_TEXT);

    // Result: the payload of the last generation; empty after a validation failure.
    std::string lastPayloadPreview;
};

} // namespace kvikods
