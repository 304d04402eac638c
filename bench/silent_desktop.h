// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Desktop services for the window benchmarks: they answer nothing and record
// nothing, so only the window's own work is measured.

#include "platform/desktop_services.h"

namespace kvikods {

class SilentDesktop final : public DesktopServices {
public:
    void chooseSaveLocation(const SaveRequest&, std::function<void(std::optional<QString>)> done) override
    {
        done(std::nullopt);
    }
    void chooseImageToOpen(std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
    void chooseTableToOpen(std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
    void chooseFolder(std::function<void(std::optional<QString>)> done) override { done(std::nullopt); }
    void choosePrinter(std::function<void(std::optional<PrinterChoice>)> done) override { done(std::nullopt); }
    std::optional<QString> printPdfFile(const PrinterChoice&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void showAlert(const QString&, const QString&) override {}
    void copyImage(const QImage&) override {}
    void copyText(const QString&) override {}
    const QMimeData* clipboardContents() override { return nullptr; }
    void printImage(const QImage&) override {}
    void openFile(const QString&) override {}
    void startDrag(QWidget*, std::unique_ptr<QMimeData>, const QImage&) override {}
};

} // namespace kvikods
