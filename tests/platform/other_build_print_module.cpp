// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// A print module as another version of the program would build it: the same
// entry and layout, another version.

#include "platform/print/print_module.h"

#include <QtGlobal>

extern "C" __attribute__((visibility("default"))) const kvikods::PrintModule* kvikods_print_module()
{
    static const kvikods::PrintModule table{kvikods::PRINT_MODULE_ABI, sizeof(kvikods::PrinterChoice), QT_VERSION,
                                            "0.9.0", nullptr, nullptr};
    return &table;
}
