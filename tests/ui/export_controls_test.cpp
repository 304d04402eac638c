// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"
#include "test_files.h"

#include "qr_reader.h"
#include "code/module_matrix.h"
#include "code/svg_writer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kvikods::test {
namespace {

// Presses the window's export controls by object name and checks what reached the desktop object,
// which keeps lists of images, texts, paths and alerts instead of showing anything. Copying,
// printing and opening are checked straight after the click. A save is not: its dialog is
// requested from queued work, so a save test sets desktop.answer, triggers the action, lets the
// event loop run and then looks at the request and the written file.
class ExportControlsTest : public ContentViewTest {
protected:
    QTemporaryDir dir;

    void choose(const char* actionName) { named<QAction>(view, actionName)->trigger(); }
    void generateWifi(const QString& ssid)
    {
        QLineEdit* field = named<QLineEdit>(view, "ssidField");
        // Emptied first, so that a second call in one test leaves just the new name in the field.
        field->clear();
        type("ssidField", ssid);
        generate();
    }
    static void letQueuedWorkRun() { QCoreApplication::processEvents(); }
};

TEST_F(ExportControlsTest, EachControlHandsTheCurrentResultToTheDesktop)
{
    generateWifi(QStringLiteral("Kafejnīca"));
    const std::string payload = view.formState().lastPayloadPreview;

    click("copyImageButton");
    click("printButton");
    click("previewButton");
    click("copyPayloadButton");

    ASSERT_EQ(desktop.copiedImages.size(), 1u);
    EXPECT_EQ(desktop.copiedImages[0], *view.qrImage());
    ASSERT_EQ(desktop.printed.size(), 1u);
    EXPECT_EQ(desktop.printed[0], *view.qrImage());
    ASSERT_EQ(desktop.opened.size(), 1u);
    // Here a path is handed over, not an image, so the file must still exist and decode to the
    // payload.
    EXPECT_EQ(readQRCode(QImage(desktop.opened[0])), std::optional<std::string>(payload));
    EXPECT_EQ(desktop.copiedTexts, std::vector<QString>{QString::fromStdString(payload)});
}

TEST_F(ExportControlsTest, PngIsTheImageOfTheMomentTheItemWasChosen)
{
    desktop.answer = dir.filePath("kods.png");
    generateWifi(QStringLiteral("Pirmais"));
    const std::string first = view.formState().lastPayloadPreview;
    choose("savePngAction");
    generateWifi(QStringLiteral("Otrais")); // before the dialog has opened
    letQueuedWorkRun();

    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    // The name too dates from the trigger: Pirmais, although the field already says Otrais.
    EXPECT_EQ(desktop.saveRequests[0].suggestedName, "Pirmais_qr.png");
    EXPECT_EQ(readQRCode(QImage(*desktop.answer)), std::optional<std::string>(first));
}

TEST_F(ExportControlsTest, SvgUsesTheLevelSelectedNowAndANameWithSvg)
{
    desktop.answer = dir.filePath("kods.svg");
    generateWifi(QStringLiteral("tīkls.png"));
    const std::string payload = view.formState().lastPayloadPreview;
    // There is no new press after this click: the SVG pairs the payload already generated with the
    // level selected now.
    click("correctionSegment_H");
    choose("saveSvgAction");
    letQueuedWorkRun();

    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    // The ending typed in the network name changes as well: tīkls.png gives tīkls.svg_qr.svg.
    EXPECT_EQ(desktop.saveRequests[0].suggestedName, QString::fromUtf8("tīkls.svg_qr.svg"));
    EXPECT_EQ(contentsOf(*desktop.answer).toStdString(), makeSVG(*qrModuleMatrix(payload, Correction::H)));
    // Q is the level of a fresh window; if both levels drew the same SVG, the check above would
    // prove nothing.
    EXPECT_NE(makeSVG(*qrModuleMatrix(payload, Correction::H)), makeSVG(*qrModuleMatrix(payload, Correction::Q)));
}

TEST_F(ExportControlsTest, SvgAfterAnImagingFailureAlerts)
{
    click("kindButton_text");
    click("correctionSegment_H");
    pasteText(widget("plainTextEdit"), QString(1274, QLatin1Char('a')));
    generate();
    ASSERT_FALSE(view.qrImage().has_value());

    choose("saveSvgAction");
    choose("savePngAction"); // disabled, and does nothing when run anyway
    click("copyPayloadButton");
    letQueuedWorkRun();
    EXPECT_TRUE(desktop.saveRequests.empty());
    // One alert for two triggers: the SVG action raises it, the PNG action adds none.
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QString::fromUtf8("Neizdevās ģenerēt SVG"));
    EXPECT_EQ(desktop.copiedTexts, std::vector<QString>{QString(1274, QLatin1Char('a'))});
}

} // namespace
} // namespace kvikods::test
