// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qr_reader.h"

#include <ZXing/ReadBarcode.h>

namespace kvikods::test {

// Decodes an image to the raw bytes of its QR code by handing zxing an 8-bit grey copy of the
// pixels.
std::optional<std::string> readQRCode(const QImage& image)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view only points into grey, so grey must outlive it; the stride is passed because QImage
    // pads rows to 4 bytes, 101 pixels taking 104.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) {
        return std::nullopt;
    }
    const ZXing::ByteArray& bytes = result.bytes();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace kvikods::test
