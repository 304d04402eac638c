// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary between the programs and their code reader, a module of its
// own: zxing-cpp, libspng and libjpeg are loaded only by a run that reads a
// code. One function table, looked up by one C symbol. The module is built
// from the same tree as the program, and the checks below refuse any other
// build. Qt-free.

#include "found_code.h"
#include "grey_image.h"
#include "read_failure.h"

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

namespace kvikods {

inline constexpr int READ_MODULE_ABI = 1;

struct ReadModule {
    int abi;
    // The sizes of the values that cross the boundary: a module of another
    // build lays them out differently.
    std::size_t foundCodeSize;
    std::size_t greyImageSize;
    std::size_t readFailureSize;
    std::string_view version;
    // As readCodesFromGrey (grey_code_reading.h); thread-safe.
    std::vector<FoundCode> (*readCodesFromGrey)(GreyImage grey);
    // As decodeRasterToGrey (grey_raster.h); thread-safe.
    std::variant<std::monostate, GreyImage, ReadFailure> (*decodeRasterToGrey)(std::string_view bytes);
};

} // namespace kvikods

// The module's one exported symbol.
extern "C" const kvikods::ReadModule* kvikods_read_module();

inline constexpr const char* READ_MODULE_SYMBOL = "kvikods_read_module";
