// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one About window of the application. `show` brings a visible About
// window to the front; otherwise it builds a new one, centred on the screen.
// Closing only hides a window; the next `show` replaces it.

#include <QPointer>
#include <QWidget>

namespace kvikods {

class AboutWindow {
public:
    static AboutWindow& shared();

    void show();

    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

private:
    AboutWindow() = default;

    void buildWindow();
    void closeWindow();

    QPointer<QWidget> window_;
    bool releasedOnQuit_ = false;
};

} // namespace kvikods
