// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole run of the program, with the save and the open dialog opened and
// closed, leaves no settings behind: not in the user's configuration, not in
// the session's runtime folder, not in the temporary folder.
//
// Its own main: the folders must be set before Qt reads them, once per process.

#include "app/kvikods_app.h"
#include "test_windows.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kvikods {
namespace {

using testing::menuItem;

// Fresh, empty folders for everything the run could write to.
struct RunFolders {
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("home"));
    QString config = root.filePath(QStringLiteral("config"));
    QString runtime = root.filePath(QStringLiteral("runtime"));
    QString temp = root.filePath(QStringLiteral("tmp"));
};

RunFolders* folders = nullptr;

// Every file under `path`, or "(missing)" when the folder itself is gone.
QStringList filesUnder(const QString& path)
{
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

QFileDialog* shownFileDialog()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Waits for the file dialog the step opens, closes it as Cancel does, and
// lets it be deleted, which is when Qt writes its settings.
void openAndCancel(const std::function<void()>& open)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([] { return shownFileDialog() != nullptr; }, 5000)) << "no file dialog opened";
    QPointer<QFileDialog> dialog = shownFileDialog();
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); }, 5000)) << "the dialog stayed";
}

TEST(NoStoredSettings, DialogsOpenedAndClosedLeaveNothingBehind)
{
    {
        KvikodsApp app;
        app.start();
        QMainWindow& window = app.mainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QTimer::singleShot(0, &window, [&window] {
            openAndCancel([&window] { menuItem(window, QString::fromUtf8("Atvērt attēlu ar QR…"))->trigger(); });

            auto* ssid = window.findChild<QLineEdit*>(QStringLiteral("ssidField"));
            ssid->setText(QStringLiteral("Kafejnīca"));
            window.findChild<QPushButton*>(QStringLiteral("generateButton"))->click();
            auto* savePng = window.findChild<QAction*>(QStringLiteral("savePngAction"));
            ASSERT_TRUE(savePng->isEnabled()) << "no code to save";
            openAndCancel([savePng] { savePng->trigger(); });

            menuItem(window, QString::fromUtf8("Aizvērt"))->trigger();
        });
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); }); // the run got stuck
        ASSERT_EQ(QApplication::exec(), 0);
    }
    EXPECT_EQ(filesUnder(folders->home), QStringList{});
    EXPECT_EQ(filesUnder(folders->config), QStringList{});
    EXPECT_EQ(filesUnder(folders->runtime), QStringList{});
    EXPECT_EQ(filesUnder(folders->temp), QStringList{});
}

} // namespace
} // namespace kvikods

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    kvikods::RunFolders runFolders;
    if (!runFolders.root.isValid()) return 1;
    for (const QString& path : {runFolders.home, runFolders.config, runFolders.runtime, runFolders.temp}) {
        if (!QDir().mkpath(path)) return 1;
    }
    QFile::setPermissions(runFolders.runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", runFolders.home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", runFolders.config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runFolders.runtime.toLocal8Bit());
    qputenv("TMPDIR", runFolders.temp.toLocal8Bit());
    kvikods::folders = &runFolders;

    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
