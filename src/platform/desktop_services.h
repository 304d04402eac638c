// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop services the program uses: the save and open dialogs, the
// alert, the clipboard, printing, opening a file and starting a drag. The app
// uses the Qt implementation; tests replace it with a fake.

#include "printer_choice.h"

#include <QImage>
#include <QMimeData>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kvikods {

struct SaveRequest {
    QString suggestedName; // the name to offer, as computed
    QString nameFilter;    // the one file type allowed, e.g. "PNG attēls (*.png)"
    QString defaultSuffix; // "png" or "svg"
};

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Asks where to save. `done` gets the chosen path, or nothing on cancel.
    virtual void chooseSaveLocation(const SaveRequest& request,
                                    std::function<void(std::optional<QString>)> done) = 0;
    // Asks which image to open (PNG, JPEG, BMP, GIF, WebP, SVG). `done` gets
    // the chosen path, or nothing on cancel.
    virtual void chooseImageToOpen(std::function<void(std::optional<QString>)> done) = 0;
    // Asks which CSV table to open; `done` as above.
    virtual void chooseTableToOpen(std::function<void(std::optional<QString>)> done) = 0;
    // Asks for an existing folder; `done` as above.
    virtual void chooseFolder(std::function<void(std::optional<QString>)> done) = 0;
    // A warning with one "OK" button; returns once dismissed.
    virtual void showAlert(const QString& title, const QString& message) = 0;
    // Each clears the clipboard first.
    virtual void copyImage(const QImage& image) = 0;
    virtual void copyText(const QString& text) = 0;
    // What the clipboard holds now; owned by the clipboard, valid until it changes.
    virtual const QMimeData* clipboardContents() = 0;
    // Shows the print dialog and prints the image at its size in points.
    virtual void printImage(const QImage& image) = 0;
    // Shows the print dialog to pick a printer; `done` gets it, or nothing on cancel.
    virtual void choosePrinter(std::function<void(std::optional<PrinterChoice>)> done) = 0;
    // Hands a finished PDF file to the print system; the Latvian reason when
    // it refuses. It may wait on a print server: never on the GUI thread. Safe
    // to call from any one thread at a time.
    virtual std::optional<QString> printPdfFile(const PrinterChoice& printer, const QString& path,
                                                const QString& title) = 0;
    // Opens a local file in the user's default application for its type.
    virtual void openFile(const QString& path) = 0;
    virtual void startDrag(QWidget* source, std::unique_ptr<QMimeData> data, const QImage& image) = 0;
};

} // namespace kvikods
