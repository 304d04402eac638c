// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf_printing.h"

#include "cups_library.h"

#include <QFile>

#include <string>

namespace kvikods {

std::optional<QString> sendPdfToPrinter(const PrinterChoice& printer, const QString& path, const QString& title,
                                        const char* cupsLibrary)
{
    const std::optional<CupsCalls> cups = openCupsLibrary(cupsLibrary);
    if (!cups) {
        return QStringLiteral("Nav atrodama drukāšanas sistēma CUPS (%1), tāpēc lapas netika nosūtītas printerim „%2”.")
            .arg(QString::fromUtf8(cupsLibrary), printer.name);
    }
    const QByteArray name = printer.name.toUtf8();
    // The path takes the file system's encoding, while the printer's name and the title go as
    // UTF-8.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray jobTitle = title.toUtf8();
    // A count below one prints a single copy: 0 becomes "1", 3 stays "3".
    const std::string copies = std::to_string(printer.copies < 1 ? 1 : printer.copies);
    cups_option_t* options = nullptr;
    int count = cups->addOption("copies", copies.c_str(), 0, &options);
    // Each call may move the option array and returns its new length, so the count from the first
    // call goes into the second and the final one into both printing and freeing.
    count = cups->addOption("document-format", "application/pdf", count, &options);
    const int job = cups->printFile(name.constData(), file.constData(), jobTitle.constData(), count, options);
    cups->freeOptions(count, options);
    // CUPS returns the new job's id, which is positive, or 0 when it failed; the reason is then
    // its last error text.
    if (job > 0) return std::nullopt;
    return QStringLiteral("Printeris „%1” nepieņēma lapas: %2")
        .arg(printer.name, QString::fromUtf8(cups->lastErrorString()));
}

} // namespace kvikods
