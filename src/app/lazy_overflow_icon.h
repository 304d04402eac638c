// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every menu bar makes a hidden overflow button and asks the style for its
// icon at once; Fusion's is a PNG, and reading one scans every image-format
// plugin before the window's first frame. installLazyOverflowIcon() puts the
// application's style (Fusion, or the one -style names) behind a proxy that
// loads that one icon only when something first draws or measures it.
// Call it before any widget exists; it does nothing under a style sheet,
// which wraps the style itself.

namespace kvikods {

void installLazyOverflowIcon();

} // namespace kvikods
