// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save_dialog.h"

#include "file_list_details.h"

namespace kvikods {

// Sets up a save dialog from the request without showing it; the caller owns the result and runs
// it.
std::unique_ptr<QFileDialog> makeSaveDialog(const SaveRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(request.nameFilter);
    // Qt adds this only when the typed name has no suffix.
    dialog->setDefaultSuffix(request.defaultSuffix);
    // Works on a copy, as the request is const: "a/b" is offered as "a_b".
    dialog->selectFile(QString(request.suggestedName).replace(QLatin1Char('/'), QLatin1Char('_')));
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    useLatvianFileList(*dialog);
    return dialog;
}

} // namespace kvikods
