// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A finished PDF handed to the print system (CUPS), which prints PDF itself.

#include "desktop_services.h"

#include <QString>
#include <optional>

namespace kvikods {

// Queues the file at `path` on the printer, titled `title`; the Latvian
// reason when the print system refuses it. Waits on the print server.
std::optional<QString> sendPdfToPrinter(const PrinterChoice& printer, const QString& path, const QString& title);

} // namespace kvikods
