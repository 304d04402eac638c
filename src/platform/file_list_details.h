// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file list of a Qt file dialog, as a Latvian user should read it. Qt
// writes sizes and dates in the system's locale, which on a fresh machine is
// English; these come out in the program's default locale instead. The
// Size, Type and Date columns widen to what they show, so nothing is cut at
// the dialog's first size; the user can still resize them after.

class QFileDialog;

namespace kvikods {

// Call once, before the dialog is shown. Does nothing to a native dialog.
void useLatvianFileList(QFileDialog& dialog);

} // namespace kvikods
