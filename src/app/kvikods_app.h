// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application: settings kept for this run only, Latvian texts for Qt's
// own dialogs and menus, the names and icon, the one main window (the main
// view in a fixed frame, centred, with the window sizer behind it) and the
// delegate that gives it its menu.
// Needs a QApplication; make it before any widget exists.

#include "latvian_locale.h"
#include "run_only_settings.h"

#include <memory>

class QMainWindow;

namespace kvikods {

class AppDelegate;
class DesktopServices;

class KvikodsApp {
public:
    KvikodsApp();
    ~KvikodsApp();

    KvikodsApp(const KvikodsApp&) = delete;
    KvikodsApp& operator=(const KvikodsApp&) = delete;

    // Installs the menu and shows the main window.
    void start();

    QMainWindow& mainWindow() { return *window_; }

private:
    // First, so that it is in place before any dialog and goes after them all.
    RunOnlySettings settings_;
    LatvianLocale latvian_;
    // The main view's dialogs, clipboard and printing; outlives the window.
    std::unique_ptr<DesktopServices> desktop_;
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<AppDelegate> delegate_;
};

} // namespace kvikods
