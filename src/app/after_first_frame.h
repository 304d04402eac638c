// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs work that the window's first frame does not show (its icon for the
// task bar, say) once that frame is out, instead of before it.

#include <functional>

class QWidget;

namespace kvikods {

// `window` must be shown already. `work` runs once, from the event loop,
// after the window's first expose has been handled.
void afterFirstFrame(QWidget& window, std::function<void()> work);

} // namespace kvikods
