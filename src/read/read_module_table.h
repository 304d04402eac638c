// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reader's function table over the code compiled into the same binary:
// what the module exports, and what a test links in its place.

#include "grey_code_reading.h"
#include "grey_raster.h"
#include "read_module.h"

#include "version/version.h"

namespace kvikods {

inline const ReadModule* readModuleTable()
{
    static const ReadModule table{READ_MODULE_ABI, sizeof(FoundCode), sizeof(GreyImage), sizeof(ReadFailure),
                                  VERSION, readCodesFromGrey, decodeRasterToGrey};
    return &table;
}

} // namespace kvikods
