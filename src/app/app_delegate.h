// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Installs the Latvian main menu on the main window once launching has
// finished, carries out its commands, and installs it again, in place of the
// old one, each time the window comes back from being minimised or hidden.

#include "menu_command.h"
#include "text_field_keys.h"

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace kvikods {

class ContentView;

class AppDelegate : public QObject {
public:
    explicit AppDelegate(QMainWindow& window);

    void applicationDidFinishLaunching();
    void showAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLatvianMenus();
    void observeUnhideEvent();
    void run(MenuCommand command);
    ContentView* mainView() const;

    QPointer<QMainWindow> window_;
    // The menu's Ctrl+Backspace must not take the word deletion from text fields.
    TextFieldKeys textFieldKeys_;
    // Set while the window is minimised or hidden, so that its return
    // rebuilds the menu once even when the platform reports it twice.
    bool windowAway_ = false;
};

} // namespace kvikods
