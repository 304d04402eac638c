// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished PDF handed to the print system (CUPS), which prints PDF itself.

#include "desktop_services.h"

#include <QString>
#include <optional>

namespace kvikods {

// The soname of the CUPS library the window prints through.
inline constexpr char CUPS_LIBRARY[] = "libcups.so.2";

// Queues the file at `path` on the printer, titled `title`, through the CUPS
// library `cupsLibrary`; the Latvian reason when the print system refuses it
// or is not installed. Waits on the print server.
std::optional<QString> sendPdfToPrinter(const PrinterChoice& printer, const QString& path, const QString& title,
                                        const char* cupsLibrary = CUPS_LIBRARY);

} // namespace kvikods
