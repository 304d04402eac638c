// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the open dialogs are set up: an image with a code, a table of codes,
// and the folder a table's codes go to.

#include <QFileDialog>
#include <memory>

namespace kvikods {

// The image types that can be opened, as the dialog's first filter.
extern const QString OPEN_IMAGE_FILTER;

// An open dialog for one existing image file: window-modal on `parent`,
// application-modal without one.
std::unique_ptr<QFileDialog> makeOpenImageDialog(QWidget* parent);

// The CSV tables, as the table dialog's first filter.
extern const QString OPEN_TABLE_FILTER;

// An open dialog for one existing CSV file, modal as above.
std::unique_ptr<QFileDialog> makeOpenTableDialog(QWidget* parent);

// A dialog choosing one existing folder, modal as above.
std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* parent);

} // namespace kvikods
