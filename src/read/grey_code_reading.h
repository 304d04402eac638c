// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// QR codes found in a grey image, through zxing-cpp. QR only, and tried hard:
// rotated, mirrored, inverted (light on dark), faint (grey on grey), small or
// blurred codes are found too. Qt-free, and safe to call from any thread.

#include "found_code.h"
#include "grey_image.h"

#include <vector>

namespace kvikods {

// Every code in the image, the largest first; empty when there is none. The
// pixels are changed on the way (inverted, mirrored, stretched), hence the copy.
std::vector<FoundCode> readCodesFromGrey(GreyImage grey);

} // namespace kvikods
