// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf_printing.h"

#include <QFile>

#include <cups/cups.h>

#include <string>

namespace kvikods {

std::optional<QString> sendPdfToPrinter(const PrinterChoice& printer, const QString& path, const QString& title)
{
    const QByteArray name = printer.name.toUtf8();
    const QByteArray file = QFile::encodeName(path);
    const QByteArray jobTitle = title.toUtf8();
    const std::string copies = std::to_string(printer.copies < 1 ? 1 : printer.copies);
    cups_option_t* options = nullptr;
    int count = cupsAddOption("copies", copies.c_str(), 0, &options);
    count = cupsAddOption("document-format", "application/pdf", count, &options);
    const int job = cupsPrintFile(name.constData(), file.constData(), jobTitle.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job > 0) return std::nullopt;
    return QStringLiteral("Printeris „%1” nepieņēma lapas: %2")
        .arg(printer.name, QString::fromUtf8(cupsLastErrorString()));
}

} // namespace kvikods
