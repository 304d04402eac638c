// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary between the window and its printing, a module of its own:
// QtPrintSupport is loaded only by a run that prints. One function table,
// looked up by one C symbol. The module is built from the same tree as the
// program, and the checks below refuse any other build.

#include "platform/printer_choice.h"

#include <QImage>
#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <string_view>

class QWidget;

namespace kvikods {

inline constexpr int PRINT_MODULE_ABI = 1;

struct PrintModule {
    int abi;
    // What a module of another build would disagree on: the layout of the
    // value that crosses the boundary, and the Qt it was compiled against.
    std::size_t printerChoiceSize;
    int qtVersion;
    std::string_view version;
    // As printImageInDialog (print_dialogs.h); GUI thread only.
    void (*printImage)(const QImage& image, QWidget* parent);
    // As choosePrinterInDialog (print_dialogs.h); GUI thread only.
    std::optional<PrinterChoice> (*choosePrinter)(QWidget* parent);
};

} // namespace kvikods

// The module's one exported symbol.
extern "C" const kvikods::PrintModule* kvikods_print_module();

inline constexpr const char* PRINT_MODULE_SYMBOL = "kvikods_print_module";
