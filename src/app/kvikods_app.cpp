// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kvikods_app.h"

#include "about_window.h"
#include "after_first_frame.h"
#include "app_delegate.h"
#include "lazy_overflow_icon.h"
#include "minimum_size_guard.h"
#include "process_name.h"
#include "product_name.h"
#include "window_size.h"
#include "window_sizer.h"

#include "platform/qt_desktop_services.h"
#include "ui/content_view.h"
#include "version/version.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The icon is compiled into a static library, whose resources must be
// registered by name from outside any namespace.
static void registerAppResources() { Q_INIT_RESOURCE(kvikods); }

namespace kvikods {

namespace {

std::unique_ptr<QMainWindow> makeMainWindow(DesktopServices& desktop)
{
    auto window = std::make_unique<QMainWindow>();

    // The content area holds the main view in a fixed frame, centred however
    // large the window becomes.
    auto* content = new QWidget(window.get());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new ContentView(desktop);
    view->setFixedSize(WINDOW_DEFAULT_WIDTH, WINDOW_DEFAULT_HEIGHT);
    layout->addWidget(view, 0, Qt::AlignCenter);
    QObject::connect(view, &ContentView::aboutRequested, view,
                     [] { AboutWindow::shared().show(); });
    new WindowSizer(WINDOW_MIN_WIDTH, WINDOW_MIN_HEIGHT, WINDOW_DEFAULT_WIDTH,
                    WINDOW_DEFAULT_HEIGHT, content);

    window->setWindowTitle(QString::fromLatin1(PRODUCT_NAME));
    window->setCentralWidget(content);
    // An image dropped anywhere on the window, margins included, opens as a code.
    view->takeImageDrops(window.get());
    new MinimumSizeGuard(*window);
    return window;
}

// Starting up builds and frees a good deal (fonts, icons, layouts, the window
// icon's renderings); the allocator keeps freed pages unless asked.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

KvikodsApp::KvikodsApp()
{
    QCoreApplication::setApplicationName(processName());
    QCoreApplication::setApplicationVersion(QString::fromUtf8(VERSION.data(), static_cast<qsizetype>(VERSION.size())));
    // No display name: on X11 Qt would append it to every window's title,
    // and the About window is titled "Par programmu" alone. The main window
    // carries the name itself.

    registerAppResources();
    installLazyOverflowIcon();
    // Wayland matches the window to its launcher (and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvikods.kvikods"));

    desktop_ = std::make_unique<QtDesktopServices>();
    window_ = makeMainWindow(*desktop_);
    delegate_ = std::make_unique<AppDelegate>(*window_);
}

KvikodsApp::~KvikodsApp() = default;

void KvikodsApp::start()
{
    // The menu goes in before the window is shown, so the window is laid out
    // with it from the first frame.
    delegate_->applicationDidFinishLaunching();
    window_->show();
    // The icon is for the task bar, not the first frame; drawing its SVG at
    // four sizes for X11 would come before that frame otherwise.
    afterFirstFrame(*window_, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/kvikods/kvikods.svg")));
        returnFreedMemory();
    });
}

} // namespace kvikods
