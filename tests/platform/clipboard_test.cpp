// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_desktop_services.h"

#include "render/qr_image.h"
#include "qr_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using test::readQRCode;

// Copies text and images through QtDesktopServices and reads them back from the application's
// clipboard. Each test first copies the other kind, so it can show that a new copy replaces the
// old content and does not sit beside it.
TEST(Clipboard, ImageReadsBackAndReplacesText)
{
    QtDesktopServices desktop;
    desktop.copyText("iepriekšējais teksts");

    const std::string payload = "WIFI:T:WPA;S:Kafejnīca;P:parole;;;";
    const std::optional<QImage> code = generateQRImage(payload, Correction::Q);
    ASSERT_TRUE(code.has_value());
    desktop.copyImage(addQuietZone(*code, 48));

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // Text left over from the first copy would show up here, and a paste into a text field could
    // still pick it up.
    EXPECT_FALSE(data->hasText());
    EXPECT_EQ(readQRCode(QGuiApplication::clipboard()->image()), std::optional<std::string>(payload));
}

TEST(Clipboard, TextIsExactAndReplacesImage)
{
    QtDesktopServices desktop;
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    desktop.copyImage(image);

    // The CRLF line ends and the non-ASCII letter have to survive the copy unchanged.
    const QString vcard = QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jānis\r\nEND:VCARD");
    desktop.copyText(vcard);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), vcard);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

} // namespace
} // namespace kvikods
