// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two print dialogs, on QPrinter and QPrintDialog: modal on `parent`
// (null: on no window) and answered when they close.

#include "platform/printer_choice.h"

#include <QImage>
#include <optional>

class QWidget;

namespace kvikods {

// Asks where and how to print, then prints the image at its size in points.
void printImageInDialog(const QImage& image, QWidget* parent);

// Asks which printer takes a finished PDF, and how many copies; nothing on
// cancel, or when no real printer was chosen.
std::optional<PrinterChoice> choosePrinterInDialog(QWidget* parent);

} // namespace kvikods
