#pragma once
// One QR code found in an image. Qt-free, so the command line can hold it.

#include "compose/kinds.h"

#include <string>

namespace kvikods {

struct FoundCode {
    std::string payload; // the symbol's data bytes exactly, no character-set conversion
    Correction level;
    int version;         // 1..40
    double area;         // of the symbol in the image, in square pixels
};

} // namespace kvikods
