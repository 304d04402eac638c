// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "open_dialog.h"

#include "file_list_details.h"

namespace kvikods {

const QString OPEN_IMAGE_FILTER =
    QStringLiteral("Attēli (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg *.svgz)");

std::unique_ptr<QFileDialog> makeOpenImageDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Atvērt attēlu ar QR"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // A photo may have an unusual suffix; "all files" lets the user pick it anyway.
    dialog->setNameFilters({OPEN_IMAGE_FILTER, QStringLiteral("Visi faili (*)")});
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    useLatvianFileList(*dialog);
    return dialog;
}

const QString OPEN_TABLE_FILTER = QStringLiteral("CSV tabulas (*.csv *.CSV)");

std::unique_ptr<QFileDialog> makeOpenTableDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Kodi no tabulas"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Spreadsheets export ".txt" too; "all files" lets the user pick such a one.
    dialog->setNameFilters({OPEN_TABLE_FILTER, QStringLiteral("Visi faili (*)")});
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    useLatvianFileList(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Izvēlies mapi"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    useLatvianFileList(*dialog);
    return dialog;
}

} // namespace kvikods
