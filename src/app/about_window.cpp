// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_window.h"

#include "about_view.h"

#include <QCoreApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace kvikods {

namespace {

QWidget* makeAboutWindow(AboutView* content)
{
    // Title and close control only: the window cannot be minimised or zoomed.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint
                                            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Par programmu"));
    // Closing the main window ends the program even while this one is open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setFixedSize(ABOUT_WIDTH, ABOUT_HEIGHT);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return window;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

AboutWindow& AboutWindow::shared()
{
    static AboutWindow instance;
    return instance;
}

void AboutWindow::show()
{
    if (window_ != nullptr && window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    buildWindow();
}

void AboutWindow::buildWindow()
{
    // The instance lives as long as the process, so the view can refer to it.
    auto* content = new AboutView([this] { closeWindow(); });
    QWidget* window = makeAboutWindow(content);
    centreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();

    delete window_;
    window_ = window;

    if (!releasedOnQuit_) {
        // Widgets must go before the application object does.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [this] { delete window_; });
        releasedOnQuit_ = true;
    }
}

void AboutWindow::closeWindow()
{
    if (window_ != nullptr) {
        window_->close();
    }
}

} // namespace kvikods
