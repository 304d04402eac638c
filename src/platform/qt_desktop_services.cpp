// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_desktop_services.h"

#include "dialog_parent.h"
#include "image_printing.h"
#include "open_dialog.h"
#include "pdf_printing.h"
#include "save_dialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace kvikods {

namespace {

std::optional<QString> chosenPath(const QFileDialog& dialog, int result)
{
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// Window-modal on `parent` and answered later; without a window, modal at once.
void runFileDialog(std::unique_ptr<QFileDialog> dialog, QWidget* parent,
                   std::function<void(std::optional<QString>)> done)
{
    if (!parent) {
        const int result = dialog->exec();
        done(chosenPath(*dialog, result));
        return;
    }
    QFileDialog* sheet = dialog.release();
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(sheet, &QDialog::finished, sheet,
                     [sheet, done = std::move(done)](int result) { done(chosenPath(*sheet, result)); });
    sheet->open();
}

} // namespace

void QtDesktopServices::chooseSaveLocation(const SaveRequest& request,
                                           std::function<void(std::optional<QString>)> done)
{
    QWidget* parent = dialogParent();
    runFileDialog(makeSaveDialog(request, parent), parent, std::move(done));
}

void QtDesktopServices::chooseImageToOpen(std::function<void(std::optional<QString>)> done)
{
    QWidget* parent = dialogParent();
    runFileDialog(makeOpenImageDialog(parent), parent, std::move(done));
}

void QtDesktopServices::chooseTableToOpen(std::function<void(std::optional<QString>)> done)
{
    QWidget* parent = dialogParent();
    runFileDialog(makeOpenTableDialog(parent), parent, std::move(done));
}

void QtDesktopServices::chooseFolder(std::function<void(std::optional<QString>)> done)
{
    QWidget* parent = dialogParent();
    runFileDialog(makeFolderDialog(parent), parent, std::move(done));
}

void QtDesktopServices::showAlert(const QString& title, const QString& message)
{
    QMessageBox alert(QMessageBox::Warning, title, title, QMessageBox::NoButton, dialogParent());
    alert.setInformativeText(message);
    alert.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    alert.exec();
}

void QtDesktopServices::copyImage(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

void QtDesktopServices::copyText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

const QMimeData* QtDesktopServices::clipboardContents()
{
    return QGuiApplication::clipboard()->mimeData();
}

void QtDesktopServices::printImage(const QImage& image)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() == QDialog::Accepted) {
        paintImageOnPage(printer, image);
    }
}

void QtDesktopServices::choosePrinter(std::function<void(std::optional<PrinterChoice>)> done)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    // The pages are a finished PDF: it goes whole, to a real printer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty()) {
        done(std::nullopt);
        return;
    }
    done(PrinterChoice{printer.printerName(), printer.copyCount()});
}

std::optional<QString> QtDesktopServices::printPdfFile(const PrinterChoice& printer, const QString& path,
                                                       const QString& title)
{
    return sendPdfToPrinter(printer, path, title);
}

void QtDesktopServices::openFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktopServices::startDrag(QWidget* source, std::unique_ptr<QMimeData> data, const QImage& image)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(data.release());
    drag->setPixmap(QPixmap::fromImage(image.scaledToWidth(qMin(image.width(), 160))));
    drag->exec(Qt::CopyAction);
}

} // namespace kvikods
