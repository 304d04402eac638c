// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print_dialogs.h"

#include "image_printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kvikods {

void printImageInDialog(const QImage& image, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        paintImageOnPage(printer, image);
    }
}

std::optional<PrinterChoice> choosePrinterInDialog(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // The pages are a finished PDF: it goes whole, to a real printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty()) {
        return std::nullopt;
    }
    return PrinterChoice{printer.printerName(), printer.copyCount()};
}

} // namespace kvikods
