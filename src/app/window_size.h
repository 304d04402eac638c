// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's size in device-independent pixels: the main view's fixed
// frame, the content size the window opens with, and the smallest content the
// user can resize it to. The start size and the minimum are the same.

namespace kvikods {

inline constexpr int WINDOW_DEFAULT_WIDTH = 1150;
inline constexpr int WINDOW_DEFAULT_HEIGHT = 600;
inline constexpr int WINDOW_MIN_WIDTH = 1150;
inline constexpr int WINDOW_MIN_HEIGHT = 600;

} // namespace kvikods
