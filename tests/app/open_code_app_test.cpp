// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a code through the real program's keys, menu and file dialog.

#include "app/kvikods_app.h"
#include "test_windows.h"
#include "ui/content_view.h"

#include "platform/open_dialog.h"
#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// Starts the whole application for each test and drives it by key presses, with the system
// clipboard or a temporary file as the source of the code. A test first sets the focus, since that
// decides what Ctrl+V does, then sends the key to the main window, waits for the read to end and
// compares the form with what the code was made from. The payload has letters outside ASCII, so a
// wrong text encoding on the way shows as a difference.
const std::string PAYLOAD = "Ielīmēts kods ar garumzīmēm";

// Made at level H because expectOpened() looks for that level; change both together.
QImage code() { return addQuietZone(*generateQRImage(PAYLOAD, Correction::H), 48); }

class OpenCodeAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.start();
        QMainWindow& window = app.mainWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view = window.findChild<ContentView*>();
        ASSERT_NE(view, nullptr);
    }

    // setFocus() does nothing visible on a widget that cannot take the focus, so the result is
    // checked. A failed ASSERT leaves this helper, not the test that called it.
    void focus(const char* objectName)
    {
        auto* target = view->findChild<QWidget*>(QString::fromLatin1(objectName));
        ASSERT_NE(target, nullptr) << objectName;
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
    }

    // Runs the event loop in 5 ms steps for at most 20 s. It returns at once when no read is under
    // way, so the read must have begun before the call.
    void waitForRead()
    {
        QDeadlineTimer bound(20000);
        while (view->isReadingImage() && !bound.hasExpired()) {
            QTest::qWait(5);
        }
        ASSERT_FALSE(view->isReadingImage());
    }

    void expectOpened()
    {
        EXPECT_EQ(view->formState().currentKind, QRKind::text);
        EXPECT_EQ(view->formState().plainText, PAYLOAD);
        EXPECT_EQ(view->formState().correctionLevel, Correction::H);
        EXPECT_EQ(view->formState().lastPayloadPreview, PAYLOAD);
        EXPECT_TRUE(view->qrImage().has_value());
    }

    KvikodsApp app;
    ContentView* view = nullptr;
};

TEST_F(OpenCodeAppTest, CtrlVOutsideATextFieldOpensTheClipboardImage)
{
    focus("kindButton_url");
    QGuiApplication::clipboard()->setImage(code());
    QTest::keyClick(&app.mainWindow(), Qt::Key_V, Qt::ControlModifier);
    waitForRead();
    expectOpened();
}

TEST_F(OpenCodeAppTest, CtrlVInATextFieldPastesTextAsBefore)
{
    focus("ssidField");
    // The clipboard offers text and image together, so it is the focused field that decides which
    // is used. setMimeData() takes ownership of the object.
    auto* both = new QMimeData;
    both->setText(QStringLiteral("Tīkls"));
    both->setImageData(code());
    QGuiApplication::clipboard()->setMimeData(both);
    QTest::keyClick(&app.mainWindow(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_FALSE(view->isReadingImage());
    EXPECT_EQ(view->findChild<QLineEdit*>(QStringLiteral("ssidField"))->text(), QString::fromUtf8("Tīkls"));
    EXPECT_EQ(view->formState().currentKind, QRKind::wifi);
}

TEST_F(OpenCodeAppTest, CtrlOOpensTheImageDialogAndTheChosenFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kods.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*pngBytes(code()));
    // Closing flushes the bytes to disk before the application reads the file.
    file.close();

    focus("ssidField"); // the key works from a text field too
    QTest::keyClick(&app.mainWindow(), Qt::Key_O, Qt::ControlModifier);
    auto* dialog = app.mainWindow().findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Atvērt attēlu ar QR"));
    EXPECT_EQ(dialog->nameFilters().constFirst(), OPEN_IMAGE_FILTER);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

    dialog->selectFile(path);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    waitForRead();
    expectOpened();
}

} // namespace
} // namespace kvikods
