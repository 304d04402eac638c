// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reads the desktop's font configuration (fontconfig's files and caches) on a
// thread of its own while the GUI thread loads Qt's platform plugin and
// connects to the display. Read on the GUI thread, it held up the window's
// first measured text by about 3 ms.

#include <thread>

namespace kvikods {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits for the reading to end. Call it before the first font is used, so
    // that Qt does not read the same configuration again alongside.
    void finish();

private:
    std::thread reader_;
};

} // namespace kvikods
