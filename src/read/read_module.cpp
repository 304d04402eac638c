// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The code reader as a module: the passes over a grey image and the PNG and
// JPEG decoders, with the libraries they need.

#include "read_module_table.h"

extern "C" __attribute__((visibility("default"))) const kvikods::ReadModule* kvikods_read_module()
{
    return kvikods::readModuleTable();
}
