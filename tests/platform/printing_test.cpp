#include "platform/image_printing.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// The bounding box of the dark pixels of a page rendered at 72 dpi.
QRect darkArea(const QImage& page)
{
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

TEST(Printing, ImageKeepsItsSizeInPointsOnThePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kods.pdf");
    QImage image(144, 72, QImage::Format_RGB32); // 2 x 1 inches
    image.fill(Qt::black);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    paintImageAtPointSize(printer, image);

    QProcess info;
    info.setProcessChannelMode(QProcess::MergedChannels);
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString pdfInfo = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(pdfInfo.contains("pts (A4)")) << pdfInfo.toStdString();

    QProcess raster;
    raster.start("pdftoppm", {"-r", "72", "-gray", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(raster.waitForFinished(20000));
    ASSERT_EQ(raster.exitCode(), 0);
    const QImage page(dir.filePath("page.pgm"));
    ASSERT_FALSE(page.isNull());
    const QRect area = darkArea(page);
    EXPECT_NEAR(area.width(), 144, 1);
    EXPECT_NEAR(area.height(), 72, 1);
}

} // namespace
} // namespace kvikods
