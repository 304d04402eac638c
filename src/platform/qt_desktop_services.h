// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop services on Qt: QFileDialog, QMessageBox, the clipboard,
// the print dialogs (in their own module, opened at the first print),
// QDesktopServices and QDrag.

#include "desktop_services.h"

namespace kvikods {

class QtDesktopServices final : public DesktopServices {
public:
    void chooseSaveLocation(const SaveRequest& request,
                            std::function<void(std::optional<QString>)> done) override;
    void chooseImageToOpen(std::function<void(std::optional<QString>)> done) override;
    void chooseTableToOpen(std::function<void(std::optional<QString>)> done) override;
    void chooseFolder(std::function<void(std::optional<QString>)> done) override;
    void showAlert(const QString& title, const QString& message) override;
    void copyImage(const QImage& image) override;
    void copyText(const QString& text) override;
    const QMimeData* clipboardContents() override;
    void printImage(const QImage& image) override;
    void choosePrinter(std::function<void(std::optional<PrinterChoice>)> done) override;
    std::optional<QString> printPdfFile(const PrinterChoice& printer, const QString& path,
                                        const QString& title) override;
    void openFile(const QString& path) override;
    void startDrag(QWidget* source, std::unique_ptr<QMimeData> data, const QImage& image) override;
};

} // namespace kvikods
