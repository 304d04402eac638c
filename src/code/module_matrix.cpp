// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_matrix.h"

#include "qrencode_handles.h"
#if KVIKODS_HAVE_QRCODE_ENCODE_MASK
#include "mask_penalty.h"
#include "qrencode_mask.h"
#endif

#include <limits>
#include <utility>

namespace kvikods {

namespace {

#if KVIKODS_HAVE_QRCODE_ENCODE_MASK
// What QRcode_encodeData does (byte mode, version 0 = smallest that fits),
// with the mask named; each call gets a fresh input, as the library's does.
QRcodePtr encodeWithMask(std::string_view payload, Correction level, int mask)
{
    QRinputPtr input(QRinput_new2(0, encoderLevel(level)));
    if (!input || QRinput_append(input.get(), QR_MODE_8, static_cast<int>(payload.size()),
                                 reinterpret_cast<const unsigned char*>(payload.data())) != 0) {
        return nullptr;
    }
    return QRcodePtr(QRcode_encodeMask(input.get(), mask));
}
#endif

// The symbol libqrencode's QRcode_encodeData makes. Its mask search is most
// of the cost of a large symbol, so where the library lets us name the mask
// we build the symbol with mask 0, score all eight masks on bit rows, and
// let the library build it again with the one its own rule would pick.
QRcodePtr encodeSymbol(std::string_view payload, Correction level)
{
#if KVIKODS_HAVE_QRCODE_ENCODE_MASK
    QRcodePtr first = encodeWithMask(payload, level, 0);
    if (!first || first->width <= 0 || first->data == nullptr) {
        return nullptr;
    }
    const int mask = lowestPenaltyMask(first->data, first->width, level);
    return mask == 0 ? std::move(first) : encodeWithMask(payload, level, mask);
#else
    return QRcodePtr(QRcode_encodeData(static_cast<int>(payload.size()),
                                       reinterpret_cast<const unsigned char*>(payload.data()), 0,
                                       encoderLevel(level)));
#endif
}

} // namespace

std::optional<ModuleMatrix> qrModuleMatrix(std::string_view payload, Correction level)
{
    if (payload.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    // Version 0 asks for the smallest version that fits. Byte mode keeps the
    // payload's bytes (NUL included) as they are, and the level is used as
    // given: the encoder never raises it.
    QRcodePtr code = encodeSymbol(payload, level);
    if (!code || code->width <= 0 || code->data == nullptr) {
        return std::nullopt;
    }

    const int width = code->width;
    ModuleMatrix matrix(width);
    const unsigned char* module = code->data;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x, ++module) {
            // Bit 0 of each module byte says dark; the others are encoder bookkeeping.
            matrix.setDark(x, y, (*module & 1U) != 0);
        }
    }
    return matrix;
}

} // namespace kvikods
