#include "module_matrix.h"

#include <qrencode.h>

#include <limits>
#include <memory>

namespace kvikods {

namespace {

struct QRcodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QRcodePtr = std::unique_ptr<QRcode, QRcodeDeleter>;

QRecLevel encoderLevel(Correction level)
{
    switch (level) {
    case Correction::L: return QR_ECLEVEL_L;
    case Correction::M: return QR_ECLEVEL_M;
    case Correction::Q: return QR_ECLEVEL_Q;
    case Correction::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_H;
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
    QRcodePtr code(QRcode_encodeData(static_cast<int>(payload.size()),
                                     reinterpret_cast<const unsigned char*>(payload.data()), 0,
                                     encoderLevel(level)));
    if (!code || code->width <= 0 || code->data == nullptr) {
        return std::nullopt;
    }

    const auto width = static_cast<std::size_t>(code->width);
    ModuleMatrix matrix(width, std::vector<bool>(width, false));
    const unsigned char* module = code->data;
    for (auto& row : matrix) {
        for (std::size_t x = 0; x < width; ++x, ++module) {
            // Bit 0 of each module byte says dark; the others are encoder bookkeeping.
            row[x] = (*module & 1U) != 0;
        }
    }
    return matrix;
}

} // namespace kvikods
