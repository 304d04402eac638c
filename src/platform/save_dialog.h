// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the save dialog is set up.

#include "desktop_services.h"

#include <QFileDialog>
#include <memory>

namespace kvikods {

// A save dialog for `request`: window-modal on `parent`, application-modal
// without one. A "/" in the offered name would read as a folder, so it is
// offered as "_"; the rest of the name is unchanged.
std::unique_ptr<QFileDialog> makeSaveDialog(const SaveRequest& request, QWidget* parent);

} // namespace kvikods
