#pragma once
// The QR symbol as a grid of modules, read straight from the encoder.

#include "compose/kinds.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kvikods {

// Rows of modules: row 0 is the top row, column 0 the left column, true = dark.
// A QR symbol is square, 21..177 modules wide, with no border of its own.
using ModuleMatrix = std::vector<std::vector<bool>>;

// Encodes the payload's UTF-8 bytes (NUL bytes included) in byte mode at exactly
// `level`, in the smallest version that fits. Absent when it does not fit in
// version 40 or the encoder fails for any other reason (it refuses an empty payload).
std::optional<ModuleMatrix> qrModuleMatrix(std::string_view payload, Correction level);

} // namespace kvikods
