// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's printing as a module: the print dialogs and the painting of an
// image on the page, with QtPrintSupport.

#include "print_module.h"

#include "print_dialogs.h"

#include "version/version.h"

extern "C" __attribute__((visibility("default"))) const kvikods::PrintModule* kvikods_print_module()
{
    static const kvikods::PrintModule table{kvikods::PRINT_MODULE_ABI,
                                            sizeof(kvikods::PrinterChoice),
                                            QT_VERSION,
                                            kvikods::VERSION,
                                            kvikods::printImageInDialog,
                                            kvikods::choosePrinterInDialog};
    return &table;
}
