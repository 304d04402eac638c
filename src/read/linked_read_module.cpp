// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The code reader linked into a test, a benchmark or a fuzzer, which the
// loader then takes instead of opening the module; the installed programs
// never link this.

#include "read_module_table.h"

extern "C" const kvikods::ReadModule* kvikods_linked_read_module()
{
    return kvikods::readModuleTable();
}
