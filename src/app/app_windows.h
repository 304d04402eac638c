// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Slēpt" and "Rādīt visus" for a desktop without application hiding: the
// application's windows are minimised, and the minimised ones come back.
// Menus, tooltips and closed windows are left alone.

namespace kvikods {

void minimiseAppWindows();
void restoreAppWindows();

} // namespace kvikods
