// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// libqrencode can build a symbol with a mask the caller names, but only
// through QRcode_encodeMask, which Debian's libqrencode 4.1 exports without
// declaring it in <qrencode.h>. This is its one declaration. The build checks
// that the library exports it (KVIKODS_HAVE_QRCODE_ENCODE_MASK) and otherwise
// never calls it.

#include <qrencode.h>

// mask 0..7 builds the symbol with that mask; a negative mask lets the library
// choose, as QRcode_encodeInput does. NULL on failure, like the other encoders.
extern "C" QRcode* QRcode_encodeMask(QRinput* input, int mask);
