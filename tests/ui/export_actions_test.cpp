// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/export_actions.h"
#include "test_files.h"

#include "fake_desktop_services.h"
#include "platform/file_writing.h"
#include "code/module_matrix.h"
#include "render/qr_image.h"
#include "code/svg_writer.h"
#include "qr_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using test::contentsOf;
using test::put;

using test::readQRCode;

// Runs ExportActions against a fake desktop that records dialogs, alerts, opened files and drags,
// and checks the written files by reading them back. Saving and SVG export are queued, so their
// results appear only after letQueuedWorkRun(); opening a preview and starting a drag are checked
// straight after the call. A test sets desktop.answer, the path the save dialog returns, before
// the queued work runs.
const std::string PAYLOAD = "WIFI:T:WPA;S:Kafejnīca;P:parole;;;";

// The result of generateQRImage is dereferenced unchecked, so the payload must fit a code at level
// Q.
QImage codeImage(const std::string& payload = PAYLOAD)
{
    return addQuietZone(*generateQRImage(payload, Correction::Q), 48);
}

class ExportActionsTest : public testing::Test {
protected:
    FakeDesktopServices desktop;
    // Built from desktop, so desktop has to stay declared above it: members are constructed in
    // declaration order.
    ExportActions actions{desktop};
    QTemporaryDir dir;

    static void letQueuedWorkRun() { QCoreApplication::processEvents(); }
};

TEST_F(ExportActionsTest, SavePngWritesTheImageAfterTheMenuReturns)
{
    desktop.answer = dir.filePath("kods.png");
    const QImage image = codeImage();
    actions.savePNG(image, "Kafejnīca_qr.png");
    EXPECT_TRUE(desktop.saveRequests.empty()) << "the dialog opens on a later turn of the event loop";

    letQueuedWorkRun();
    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    EXPECT_EQ(desktop.saveRequests[0].suggestedName, QString::fromUtf8("Kafejnīca_qr.png"));
    EXPECT_EQ(desktop.saveRequests[0].defaultSuffix, "png");
    EXPECT_TRUE(desktop.alerts.empty());
    const QImage saved = QImage::fromData(contentsOf(*desktop.answer), "PNG");
    // Both sides are brought to one pixel format, because the PNG decoder may choose another than
    // the image had, and QImage comparison can fail on the format alone.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportActionsTest, SavingTwiceReplacesTheFile)
{
    desktop.answer = dir.filePath("kods.png");
    actions.savePNG(codeImage("pirmais"), "text_qr.png");
    letQueuedWorkRun();
    actions.savePNG(codeImage("otrais"), "text_qr.png");
    letQueuedWorkRun();
    EXPECT_EQ(readQRCode(QImage::fromData(contentsOf(*desktop.answer))), std::optional<std::string>("otrais"));
    // Hidden files are counted too, so a temporary file left beside the target would make this
    // more than 1.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(ExportActionsTest, CancelWritesAndShowsNothing)
{
    // No path in answer stands for a cancelled dialog.
    desktop.answer.reset();
    actions.savePNG(codeImage(), "url_qr.png");
    actions.exportSVG(PAYLOAD, Correction::Q, "url_qr.png", 4);
    letQueuedWorkRun();
    // Two requests prove that both dialogs were reached; otherwise the empty folder below would
    // also pass if nothing had run.
    EXPECT_EQ(desktop.saveRequests.size(), 2u);
    EXPECT_TRUE(desktop.alerts.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

struct WriteFailureCase {
    const char* name;
    bool svg;
    const char* expectedTitle;
};

class SaveFailure : public ExportActionsTest, public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(SaveFailure, ShowsTheAlertWithTheSystemTextAndLeavesNoFile)
{
    QFile blocker(dir.filePath("fails"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
    blocker.close();
    // The parent of this path is an ordinary file, so creating the output fails whatever
    // permissions the test runs with.
    desktop.answer = dir.filePath("fails/kods.out");

    if (GetParam().svg) {
        actions.exportSVG(PAYLOAD, Correction::Q, "wifi_qr.png", 4);
    } else {
        actions.savePNG(codeImage(), "wifi_qr.png");
    }
    letQueuedWorkRun();
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QString::fromUtf8(GetParam().expectedTitle));
    // The wording comes from the system and can vary, so only its presence is checked.
    EXPECT_FALSE(desktop.alerts[0].message.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"fails"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFailure,
                         testing::Values(WriteFailureCase{"Png", false, "Neizdevās saglabāt"},
                                         WriteFailureCase{"Svg", true, "Neizdevās saglabāt SVG"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportActionsTest, SvgIsEncodedAtTheGivenLevelWithItsOwnName)
{
    desktop.answer = dir.filePath("kods.svg");
    actions.exportSVG(PAYLOAD, Correction::H, "Tīkls.png_qr.png", 4);
    letQueuedWorkRun();
    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    // Both occurrences of ".png" change, the one inside the network name as well as the ending:
    // "Tīkls.png_qr.png" gives "Tīkls.svg_qr.svg".
    EXPECT_EQ(desktop.saveRequests[0].suggestedName, QString::fromUtf8("Tīkls.svg_qr.svg"));
    EXPECT_EQ(desktop.saveRequests[0].defaultSuffix, "svg");
    // Level H differs from the Q used elsewhere here, so an export that ignored its level argument
    // would not match.
    EXPECT_EQ(contentsOf(*desktop.answer).toStdString(), makeSVG(*qrModuleMatrix(PAYLOAD, Correction::H), 4));
}

TEST_F(ExportActionsTest, SvgOfAPayloadThatCannotBeEncodedAlerts)
{
    // Lower-case letters need byte mode, where the largest code, version 40, holds 1273 bytes at
    // level H; 1274 is the first length that fails.
    actions.exportSVG(std::string(1274, 'x'), Correction::H, "text_qr.png", 4);
    letQueuedWorkRun();
    // Encoding fails before a file name is asked for, so the user sees the alert and no dialog.
    EXPECT_TRUE(desktop.saveRequests.empty());
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QString::fromUtf8("Neizdevās ģenerēt SVG"));
    EXPECT_EQ(desktop.alerts[0].message, QString::fromUtf8("QR modulis netika korekti izveidots."));
}

TEST_F(ExportActionsTest, SvgWithoutPayloadDoesNothing)
{
    // An empty payload is passed over silently, unlike one that is too long, which raises an
    // alert.
    actions.exportSVG("", Correction::Q, "url_qr.png", 4);
    letQueuedWorkRun();
    EXPECT_TRUE(desktop.saveRequests.empty());
    EXPECT_TRUE(desktop.alerts.empty());
}

TEST_F(ExportActionsTest, PreviewOpensTheFreshlyWrittenFile)
{
    actions.openInPreview(codeImage());
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(desktop.opened[0].endsWith("/qr_preview.png"));
    EXPECT_EQ(readQRCode(QImage(desktop.opened[0])), std::optional<std::string>(PAYLOAD));
}

TEST_F(ExportActionsTest, DragCarriesAFileUrlWhosePngReadsBack)
{
    actions.startDrag(nullptr, codeImage());
    ASSERT_EQ(desktop.drags.size(), 1u);
    const QMimeData& data = *desktop.drags[0];
    ASSERT_EQ(data.urls().size(), 1);
    EXPECT_TRUE(data.urls()[0].isLocalFile());
    EXPECT_EQ(readQRCode(QImage(data.urls()[0].toLocalFile())), std::optional<std::string>(PAYLOAD));
    // The drag offers the picture itself beside the file URL, for targets that take images but not
    // files.
    EXPECT_TRUE(data.hasImage());
}

// A failed temporary write must not hand out the file an earlier use left there.
TEST_F(ExportActionsTest, FailedTemporaryWriteOpensNothingAndDragsNothing)
{
    actions.openInPreview(codeImage("vecais"));
    actions.startDrag(nullptr, codeImage("vecais"));
    const auto folder = privateTempDir();
    ASSERT_TRUE(folder.has_value());
    for (const char* name : {"qr_preview.png", "qr_drag.png"}) {
        const QString path = *folder + "/" + name;
        QFile::remove(path);
        // mkpath makes a folder under the file's own name with another folder inside it; a file
        // cannot be renamed over a folder that is not empty, so the next write fails.
        ASSERT_TRUE(QDir().mkpath(path + "/blocks-the-rename"));
    }
    // Drops the records of the first, successful round, so that the checks below see the failed
    // one alone.
    desktop.opened.clear();
    desktop.drags.clear();

    actions.openInPreview(codeImage());
    actions.startDrag(nullptr, codeImage());
    EXPECT_TRUE(desktop.opened.empty());
    // The drag is still started, but its data has no formats: neither a URL nor an image.
    ASSERT_EQ(desktop.drags.size(), 1u);
    EXPECT_TRUE(desktop.drags[0]->formats().isEmpty());

    // This folder lies outside dir and is not removed with the fixture; folders left here would
    // block later writes to the same two names.
    for (const char* name : {"qr_preview.png", "qr_drag.png"}) {
        QDir(*folder + "/" + name).removeRecursively();
    }
}

} // namespace
} // namespace kvikods
