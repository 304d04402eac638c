// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window that every dialog of ours belongs to: the save and open dialogs,
// the alert and the print dialog.

class QWidget;

namespace kvikods {

// The active window; else the first visible top-level window; else none.
QWidget* dialogParent();

} // namespace kvikods
