// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libqrencode's C types as our code and its tests hold them: our correction
// level in the library's terms, and owners that free what it returns.

#include "compose/kinds.h"

#include <qrencode.h>

#include <memory>

namespace kvikods {

inline QRecLevel encoderLevel(Correction level)
{
    switch (level) {
    case Correction::L: return QR_ECLEVEL_L;
    case Correction::M: return QR_ECLEVEL_M;
    case Correction::Q: return QR_ECLEVEL_Q;
    case Correction::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_H;
}

struct QRcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QRcodePtr = std::unique_ptr<QRcode, QRcodeDeleter>;

struct QRinputDeleter {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
using QRinputPtr = std::unique_ptr<QRinput, QRinputDeleter>;

} // namespace kvikods
