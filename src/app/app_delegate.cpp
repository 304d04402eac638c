// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_delegate.h"

#include "about_window.h"
#include "app_windows.h"
#include "edit_commands.h"
#include "main_menu.h"
#include "product_name.h"

#include "ui/content_view.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace kvikods {

AppDelegate::AppDelegate(QMainWindow& window) : window_(&window) {}

void AppDelegate::applicationDidFinishLaunching()
{
    buildLatvianMenus();
    observeUnhideEvent();
}

void AppDelegate::showAbout() { AboutWindow::shared().show(); }

void AppDelegate::buildLatvianMenus()
{
    if (window_ == nullptr) {
        return;
    }
    // The old bar goes only later, so its keys must leave the window now, or
    // they would clash with the new ones.
    if (const auto* old = qobject_cast<QMenuBar*>(window_->menuWidget())) {
        const QList<QAction*> oldItems = hiddenMenuItems(*old);
        for (QAction* item : oldItems) {
            window_->removeAction(item);
        }
    }
    // The menu may outlive the delegate; its items then do nothing.
    std::unique_ptr<QMenuBar> bar = buildLatvianMenuBar(
        QString::fromLatin1(PRODUCT_NAME), [self = QPointer<AppDelegate>(this)](MenuCommand command) {
            if (self != nullptr) {
                self->run(command);
            }
        });
    window_->addActions(hiddenMenuItems(*bar));
    // The window takes the bar and drops the previous one.
    window_->setMenuBar(bar.release());
}

void AppDelegate::observeUnhideEvent()
{
    if (window_ != nullptr) {
        window_->installEventFilter(this);
    }
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Hide:
        windowAway_ = true;
        break;
    case QEvent::WindowStateChange:
        if (window_->isMinimized()) {
            windowAway_ = true;
            break;
        }
        [[fallthrough]];
    case QEvent::Show:
        if (windowAway_ && !window_->isMinimized()) {
            windowAway_ = false;
            buildLatvianMenus();
        }
        break;
    default:
        break;
    }
    return false;
}

void AppDelegate::run(MenuCommand command)
{
    switch (command) {
    case MenuCommand::about: showAbout(); return;
    case MenuCommand::hide: minimiseAppWindows(); return;
    case MenuCommand::hideOthers: return; // no other applications to hide here
    case MenuCommand::showAll: restoreAppWindows(); return;
    case MenuCommand::quit: QCoreApplication::quit(); return;
    case MenuCommand::openImage:
        if (ContentView* view = mainView()) {
            view->openImageFile();
        }
        return;
    case MenuCommand::openTable:
        if (ContentView* view = mainView()) {
            view->openTableWindow();
        }
        return;
    case MenuCommand::paste:
        // Outside a text field there is no text to paste into; an image opens as a code.
        if (!isTextField(QApplication::focusWidget())) {
            if (ContentView* view = mainView()) {
                view->pasteImage();
            }
            return;
        }
        break;
    default: break;
    }
    sendEditCommand(QApplication::focusWidget(), command);
}

ContentView* AppDelegate::mainView() const
{
    return window_ != nullptr ? window_->findChild<ContentView*>() : nullptr;
}

} // namespace kvikods
