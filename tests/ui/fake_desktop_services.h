// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Records what the program asked of the desktop, and answers the save dialog
// with a path chosen by the test (or a cancel).

#include "platform/desktop_services.h"

#include <QFile>
#include <QMimeData>
#include <memory>
#include <vector>

namespace kvikods {

class FakeDesktopServices final : public DesktopServices {
public:
    struct Alert {
        QString title;
        QString message;
    };

    std::optional<QString> answer; // the path the "user" picks; nothing means Cancel
    std::optional<QString> imageToOpen; // the same for the open dialog
    int openRequests = 0;
    std::optional<QString> tableToOpen; // the table dialog's answer
    int tableRequests = 0;
    std::optional<QString> folderAnswer; // the folder dialog's answer
    int folderRequests = 0;
    std::optional<PrinterChoice> printerAnswer; // the print dialog's answer
    struct PrintedPdf {
        QString printer;
        int copies = 1;
        QByteArray bytes; // the file as it was handed over
        QString title;
    };
    std::vector<PrintedPdf> printedPdfs;
    std::optional<QString> printFailure; // what the print system says, if it refuses
    std::unique_ptr<QMimeData> clipboard = std::make_unique<QMimeData>();
    std::vector<SaveRequest> saveRequests;
    std::vector<Alert> alerts;
    std::vector<QImage> copiedImages;
    std::vector<QString> copiedTexts;
    std::vector<QImage> printed;
    std::vector<QString> opened;
    std::vector<std::unique_ptr<QMimeData>> drags;

    void chooseSaveLocation(const SaveRequest& request,
                            std::function<void(std::optional<QString>)> done) override
    {
        saveRequests.push_back(request);
        done(answer);
    }
    void chooseImageToOpen(std::function<void(std::optional<QString>)> done) override
    {
        ++openRequests;
        done(imageToOpen);
    }
    void chooseTableToOpen(std::function<void(std::optional<QString>)> done) override
    {
        ++tableRequests;
        done(tableToOpen);
    }
    void chooseFolder(std::function<void(std::optional<QString>)> done) override
    {
        ++folderRequests;
        done(folderAnswer);
    }
    void choosePrinter(std::function<void(std::optional<PrinterChoice>)> done) override { done(printerAnswer); }
    // Called off the GUI thread, one call at a time.
    std::optional<QString> printPdfFile(const PrinterChoice& printer, const QString& path,
                                        const QString& title) override
    {
        QFile file(path);
        printedPdfs.push_back({printer.name, printer.copies,
                               file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), title});
        return printFailure;
    }
    const QMimeData* clipboardContents() override { return clipboard.get(); }
    void showAlert(const QString& title, const QString& message) override { alerts.push_back({title, message}); }
    void copyImage(const QImage& image) override { copiedImages.push_back(image); }
    void copyText(const QString& text) override { copiedTexts.push_back(text); }
    void printImage(const QImage& image) override { printed.push_back(image); }
    void openFile(const QString& path) override { opened.push_back(path); }
    void startDrag(QWidget*, std::unique_ptr<QMimeData> data, const QImage&) override
    {
        drags.push_back(std::move(data));
    }
};

} // namespace kvikods
