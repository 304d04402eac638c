// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One QR code found in an image. Qt-free, so the command line can hold it.

#include "compose/kinds.h"

#include <string>

namespace kvikods {

struct FoundCode {
    std::string payload; // the symbol's data bytes exactly, no character-set conversion
    // The payload as UTF-8 text: the bytes themselves when they are UTF-8;
    // otherwise as the symbol's character set (its ECI, or else Latin-1 or
    // Shift JIS for kanji) decodes them, which is what a phone shows.
    std::string text;
    Correction level;
    int version;         // 1..40
    double area;         // of the symbol in the image, in square pixels
};

} // namespace kvikods
