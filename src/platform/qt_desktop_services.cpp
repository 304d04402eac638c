// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_desktop_services.h"

#include "dialog_parent.h"
#include "open_dialog.h"
#include "pdf_printing.h"
#include "print_module_loader.h"
#include "save_dialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace kvikods {

namespace {

// Turns requests for files, alerts, the clipboard, printing and dragging into Qt calls. The file
// choosers each build a dialog and give it to runFileDialog, which passes the user's answer
// through chosenPath to `done`: after the chooser has returned when there is a parent window,
// before it returns when there is none. The print dialogs are reached through printModuleOrAlert,
// so a module that cannot be had ends in an alert; a finished PDF is sent without that module.
std::optional<QString> chosenPath(const QFileDialog& dialog, int result)
{
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // An empty path counts as no choice, so `done` gets either nullopt or a path with something in
    // it.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

// Window-modal on `parent` and answered later; without a window, modal at once.
void runFileDialog(std::unique_ptr<QFileDialog> dialog, QWidget* parent,
                   std::function<void(std::optional<QString>)> done)
{
    if (!parent) {
        // exec() blocks until the answer; the unique_ptr still owns the dialog while chosenPath
        // reads it.
        const int result = dialog->exec();
        done(chosenPath(*dialog, result));
        return;
    }
    // The dialog must outlive this call, so ownership passes to WA_DeleteOnClose; left in the
    // unique_ptr, it would be destroyed on return, while still open.
    QFileDialog* sheet = dialog.release();
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Closing only schedules the deletion for the event loop, so `sheet` is still valid when the
    // lambda reads the selected file.
    QObject::connect(sheet, &QDialog::finished, sheet,
                     [sheet, done = std::move(done)](int result) { done(chosenPath(*sheet, result)); });
    sheet->open();
}

// The print module; or null, after the alert that names the module file
// looked for, when the program is not fully installed.
const PrintModule* printModuleOrAlert(DesktopServices& desktop)
{
    const auto module = printModule();
    if (const auto* why = std::get_if<std::string>(&module)) {
        desktop.showAlert(QStringLiteral("Neizdevās nodrukāt"), QString::fromStdString(*why));
        return nullptr;
    }
    return std::get<const PrintModule*>(module);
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
    // The title serves as both window title and main text, with the message below it. exec() holds
    // the caller here until the alert is closed.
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
    // The clipboard keeps ownership: read the data at once, since the pointer may become invalid
    // when control returns to the event loop.
    return QGuiApplication::clipboard()->mimeData();
}

void QtDesktopServices::printImage(const QImage& image)
{
    if (const PrintModule* module = printModuleOrAlert(*this)) {
        module->printImage(image, dialogParent());
    }
}

void QtDesktopServices::choosePrinter(std::function<void(std::optional<PrinterChoice>)> done)
{
    const PrintModule* module = printModuleOrAlert(*this);
    // `done` is called even without a module, with the same nullopt as for a cancelled dialog.
    done(module ? module->choosePrinter(dialogParent()) : std::nullopt);
}

std::optional<QString> QtDesktopServices::printPdfFile(const PrinterChoice& printer, const QString& path,
                                                       const QString& title)
{
    return sendPdfToPrinter(printer, path, title);
}

void QtDesktopServices::openFile(const QString& path)
{
    // fromLocalFile escapes characters such as # and %, which would otherwise be read as URL
    // syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktopServices::startDrag(QWidget* source, std::unique_ptr<QMimeData> data, const QImage& image)
{
    // Made with new and not deleted here, because Qt disposes of a QDrag once the drag is over;
    // setMimeData likewise takes over the released data.
    auto* drag = new QDrag(source);
    drag->setMimeData(data.release());
    // The picture under the pointer is at most 160 pixels wide and never enlarged: 1000x500
    // becomes 160x80, while 100x100 stays as it is.
    drag->setPixmap(QPixmap::fromImage(image.scaledToWidth(qMin(image.width(), 160))));
    drag->exec(Qt::CopyAction);
}

} // namespace kvikods
