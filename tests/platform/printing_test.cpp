// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing to a PDF file, read back with poppler: the image keeps its size in
// points when it fits the page, and is scaled down whole when it does not.

#include "platform/print/image_printing.h"
#include "platform/pdf_printing.h"
#include "render/qr_image.h"
#include "qr_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace kvikods {
namespace {

// The bounding box of the dark pixels of a rendered page.
QRect darkArea(const QImage& page)
{
    // Starts as a null rectangle, which a union ignores, so the first dark pixel sets the box. A
    // page with no dark pixel gives an empty one.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// A tool that fails or is absent leaves pdfInfo empty or page null, so a test must check page
// before measuring it.
struct PrintedPage {
    QString pdfInfo;
    QImage page;      // rendered at the asked dots per inch
    QRectF printable; // in points
};

// Prints through paintImageOnPage, then has pdfinfo and pdftoppm read the PDF. The folder goes
// away on return, so everything needed is loaded into the result first.
PrintedPage printOnA4(const QImage& image, int dotsPerInch)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kods.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    paintImageOnPage(printer, image);

    PrintedPage printed;
    printed.printable = printer.pageRect(QPrinter::Point);
    QProcess info;
    // Error output is merged in, so that it appears in the message of a failing test.
    info.setProcessChannelMode(QProcess::MergedChannels);
    info.start("pdfinfo", {pdf});
    if (info.waitForFinished(20000)) {
        printed.pdfInfo = QString::fromUtf8(info.readAllStandardOutput());
    }
    QProcess raster;
    // With -singlefile the name gets no page number, and -gray makes the output a .pgm, hence the
    // "page.pgm" loaded below.
    raster.start("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-singlefile", pdf, dir.filePath("page")});
    if (raster.waitForFinished(20000) && raster.exitCode() == 0) {
        printed.page = QImage(dir.filePath("page.pgm"));
    }
    return printed;
}

// Solid black, so the dark area on the page is exactly the area the image covers.
QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TEST(Printing, imageThatFitsKeepsItsSizeInPoints)
{
    // One image pixel should become one point. At 72 dots per inch a point is also one rendered
    // pixel, so 144 x 72 should come back unchanged.
    const PrintedPage printed = printOnA4(blackImage(144, 72), 72); // 2 x 1 inches
    EXPECT_TRUE(printed.pdfInfo.contains("pts (A4)")) << printed.pdfInfo.toStdString();
    ASSERT_FALSE(printed.page.isNull());
    const QRect area = darkArea(printed.page);
    EXPECT_NEAR(area.width(), 144, 1);
    EXPECT_NEAR(area.height(), 72, 1);
}

struct OversizeCase {
    const char* name;
    int width;
    int height;
};

void PrintTo(const OversizeCase& c, std::ostream* os) { *os << c.name; }

class PrintingOversize : public testing::TestWithParam<OversizeCase> {};

TEST_P(PrintingOversize, isScaledDownWholeIntoThePrintableArea)
{
    const OversizeCase& c = GetParam();
    const PrintedPage printed = printOnA4(blackImage(c.width, c.height), 72);
    ASSERT_FALSE(printed.page.isNull());
    const QRect area = darkArea(printed.page);
    ASSERT_FALSE(area.isEmpty());

    // Whole: inside the printable area, and as large as that area allows.
    EXPECT_GE(area.left(), qFloor(printed.printable.left()));
    EXPECT_GE(area.top(), qFloor(printed.printable.top()));
    EXPECT_LE(area.right(), qCeil(printed.printable.right()));
    EXPECT_LE(area.bottom(), qCeil(printed.printable.bottom()));
    // The side that meets the printable area first sets the scale. The upright area is narrower
    // than it is tall, so its ratio is below 1: "wide" (2) and "bothTooLarge" (1) are limited by
    // width, "tall" (0.15) by height.
    const bool widthLimits = double(c.width) / c.height > printed.printable.width() / printed.printable.height();
    if (widthLimits) {
        EXPECT_NEAR(area.width(), printed.printable.width(), 2);
    } else {
        EXPECT_NEAR(area.height(), printed.printable.height(), 2);
    }
    // Proportions kept.
    EXPECT_NEAR(double(area.width()) / area.height(), double(c.width) / c.height, 0.02);
}

// Each image must exceed the printable area in at least one direction, or the check that it fills
// that area would not hold. "tall" does so by height alone.
const OversizeCase OVERSIZE_CASES[] = {
    {"wide", 1200, 600},
    {"tall", 300, 2000},
    {"bothTooLarge", 1500, 1500},
};

INSTANTIATE_TEST_SUITE_P(Images, PrintingOversize, testing::ValuesIn(OVERSIZE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Scaling down shrinks the modules, so this checks that a dense code can still be read from the
// page.
TEST(Printing, codeWiderThanThePageStillScansFromThePrint)
{
    const std::string payload(900, 'K');
    const std::optional<QImage> code = generateQRImage(payload, Correction::H);
    ASSERT_TRUE(code.has_value());
    const QImage image = addQuietZone(*code, 48);
    ASSERT_GT(image.width(), 595); // wider than an A4 page in points

    // Rendered finer than in the other tests: 595 points across become about 1240 pixels at 150
    // dots per inch, against 595 at 72.
    const PrintedPage printed = printOnA4(image, 150);
    ASSERT_FALSE(printed.page.isNull());
    EXPECT_EQ(test::readQRCode(printed.page), payload);
}

} // namespace
} // namespace kvikods

namespace kvikods {
namespace {

// A printer the print system does not know refuses the pages with its reason;
// the file is only read, never changed.
TEST(PdfPrinting, AnUnknownPrinterGivesTheLatvianReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lapas.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();
    const std::optional<QString> why =
        sendPdfToPrinter({QStringLiteral("kvikods-nav-tāda-printera"), 1}, path, QStringLiteral("lapas"));
    ASSERT_TRUE(why.has_value());
    EXPECT_TRUE(why->startsWith(QString::fromUtf8("Printeris „kvikods-nav-tāda-printera” nepieņēma lapas: ")))
        << why->toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
}

// Without the print system's library the print fails with a reason, not a crash.
TEST(PdfPrinting, AMissingPrintSystemGivesTheLatvianReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lapas.pdf"));
    const std::optional<QString> why = sendPdfToPrinter({QStringLiteral("Birojs"), 2}, path, QStringLiteral("lapas"),
                                                        "libkvikods-nav-cups.so.2");
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, QString::fromUtf8("Nav atrodama drukāšanas sistēma CUPS (libkvikods-nav-cups.so.2), tāpēc "
                                      "lapas netika nosūtītas printerim „Birojs”."));
}

} // namespace
} // namespace kvikods
