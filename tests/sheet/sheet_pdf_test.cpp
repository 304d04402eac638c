// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF as it comes out of the printer: every code read back in row order
// at its exact size, captions that copy as typed, fonts embedded, labels on
// their labels, and pages handed to the device as they are finished.

#include "pdf_pages.h"
#include "test_files.h"
#include "sheet_rows.h"

#include "sheet/label_products.h"
#include "sheet/sheet_writer.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <thread>

namespace kvikods {
namespace {

using test::codesOnPage;
using test::mixedRows;
using test::pixelsFromMm;
using test::popplerOutput;
using test::renderPages;

// Most tests here send rows from mixedRows through a SheetWriter, rasterise the PDF with poppler,
// decode the codes and compare their payloads with the input in order, so a lost, doubled or
// misplaced code shows up as a difference. writeSheet covers the full sequence for them: open, one
// add per row, pages, finish, then closing the file so that poppler reads a complete one. The
// tests on streaming, failing devices, abandoned sheets and threads drive the writer themselves,
// since they watch the device midway, supply their own or leave out finish. Tables of hand-worked
// cases feed the parameterised tests.
const QString FIXTURES = QStringLiteral(KVIKODS_SHEET_FIXTURES);

// statuses has one entry per row in input order, left-out rows included, so an index into the rows
// is also an index here. When the writer cannot be opened, statuses stays empty and pages stays 0.
struct Written {
    QString path;
    std::vector<SheetRowStatus> statuses;
    int pages = 0;
};

// Writes the rows into a PDF file in `dir`, all the way through finish().
Written writeSheet(const QTemporaryDir& dir, SheetOptions options, std::vector<SheetRow> rows)
{
    Written out;
    out.path = dir.filePath(QStringLiteral("lapas.pdf"));
    // The file is declared before the writer, so it is destroyed after it, and its destructor
    // flushes and closes it. By the time a caller has the path, the bytes are on disk for poppler
    // to read.
    QFile file(out.path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    auto opened = SheetWriter::open(file, std::move(options));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<SheetWriter>>(opened));
    // A googletest ASSERT can only be used in a function returning void, so the expectation above
    // records the failure and this line leaves before std::get would throw.
    if (!std::holds_alternative<std::unique_ptr<SheetWriter>>(opened)) return out;
    auto& writer = *std::get<std::unique_ptr<SheetWriter>>(opened);
    for (SheetRow& row : rows) out.statuses.push_back(writer.add(std::move(row)));
    // Counted before finish, so the page still being filled has to be included: 30 default cards
    // at 24 a page must already give 2 here.
    out.pages = writer.pages();
    EXPECT_EQ(writer.finish(), std::nullopt);
    return out;
}

// Gives the expected reading order. Take it from rows that have not been moved into a writer; the
// tests pass writeSheet a copy where they still need theirs afterwards.
std::vector<std::string> payloadsOf(const std::vector<SheetRow>& rows)
{
    std::vector<std::string> payloads;
    for (const SheetRow& row : rows) payloads.push_back(row.code.payload);
    return payloads;
}

// The row counts are chosen around page breaks. 30 and 9 rows spill over pages of 24 and 8 cards
// and 21 captioned rows over a page of 20, while 48 fills two pages exactly and must not start an
// empty third.
struct GridCase {
    const char* name;
    PaperSize paper;
    double codeMm;
    std::optional<double> captionPoints; // absent: no captions
    int rows;
    int pages; // worked out by hand from the card's size and the margins
};

// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

const GridCase GRID_CASES[] = {
    // Cards of 30 × 29/21 = 41.4 mm: 4 across and 6 down in 190 × 277 mm.
    {"A4Default", a4Paper(), 30.0, {}, 30, 2},
    // Letter's 195.9 × 259.4 mm inside the margins holds 4 × 6 as well.
    {"LetterFullPagesOnly", letterPaper(), 30.0, {}, 48, 2},
    // 50 mm codes: cards of 69.0 mm, 2 across and 4 down.
    {"A4LargeCodes", a4Paper(), 50.0, {}, 9, 2},
    // A 14 pt caption (a line of about 5.7 mm) makes cards of some 48 mm:
    // five rows a page, where six would need 289 mm.
    {"A4WithCaptions", a4Paper(), 30.0, 14.0, 21, 2},
};

class GridSheet : public testing::TestWithParam<GridCase> {};

TEST_P(GridSheet, EveryCodeReadsBackInRowOrderAtItsSize)
{
    const GridCase& c = GetParam();
    QTemporaryDir dir;
    std::vector<SheetRow> rows = mixedRows(c.rows, c.captionPoints.has_value());
    for (SheetRow& row : rows) row.fontPoints = c.captionPoints;
    SheetOptions options;
    options.paper = c.paper;
    options.codeSizeMm = c.codeMm;
    // The rows are copied in, because their payloads are needed again for the comparison at the
    // end.
    const Written written = writeSheet(dir, options, rows);
    EXPECT_EQ(written.pages, c.pages);

    const std::vector<QImage> pages = renderPages(written.path);
    // A fatal check, since the loop below looks at whichever pages exist and a wrong count would
    // only bury the real cause under further failures.
    ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
    std::vector<std::string> read;
    // The code size means the dark symbol without its quiet zone, just as PageCode measures its
    // box. 30 mm is 30 × 300 / 25.4 = 354.3 px, and the 1 px tolerance leaves room for rounding to
    // whole pixels.
    const double expected = pixelsFromMm(c.codeMm);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NEAR(pages[p].width(), pixelsFromMm(c.paper.widthMm), 1.0);
        for (const auto& code : codesOnPage(pages[p])) {
            read.push_back(code.payload);
            EXPECT_NEAR(code.box.width(), expected, 1.0) << "page " << p + 1 << ": " << code.payload;
            EXPECT_NEAR(code.box.height(), expected, 1.0) << "page " << p + 1 << ": " << code.payload;
        }
    }
    EXPECT_EQ(read, payloadsOf(rows));
}

// The last argument turns each case's name into the test's name, so the names must be unique
// within a table and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Papers, GridSheet, testing::ValuesIn(GRID_CASES),
                         [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(SheetText, CaptionsCopyWithLatvianLettersAndEveryFontIsEmbedded)
{
    QTemporaryDir dir;
    std::vector<SheetRow> rows = mixedRows(6, true);
    // CR LF has to act as one line break. The two halves are looked for separately below, because
    // pdftotext puts them on separate lines.
    rows[1].caption = "Čiekurkalns\r\nĢertrūdes iela 7";
    rows[2].fontPoints = 36.0;
    rows[3].fontPoints = 2.0; // clamped to 6 pt, still a text
    // Some 58 mm wide at 9 pt, on a card of 41 mm.
    rows[4].caption = "Viesnīca Rīga — 2. stāvs, ķēķis 214B";
    SheetOptions options;
    options.title = "viesnīcas istabas";
    const Written written = writeSheet(dir, options, rows);

    const QString text = popplerOutput(QStringLiteral("pdftotext"), {written.path, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    // Each entry has to appear as one unbroken run, so the caption wider than its card and the 36
    // pt one must both stay on a single line; a wrapped caption would come out with a line break
    // inside it.
    for (const char* caption : {"Rīga 1 ķēķis ŽŪĻ", "Čiekurkalns", "Ģertrūdes iela 7", "Rīga 3 ķēķis ŽŪĻ", "Rīga 4 ķēķis ŽŪĻ",
                                "Viesnīca Rīga — 2. stāvs, ķēķis 214B"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption << " not in:\n" << text.toStdString();
    }

    const QString fonts = popplerOutput(QStringLiteral("pdffonts"), {written.path});
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << "no font listed:\n" << fonts.toStdString();
    // pdffonts prints a table with fixed columns: a heading, a line of dashes, then one line per
    // font. The position of "emb" in the heading is therefore where yes or no stands in the lines
    // from index 2 on, and fewer than three lines means that no font was listed.
    const qsizetype emb = lines[0].indexOf(QLatin1String("emb"));
    ASSERT_GE(emb, 0);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].mid(emb, 3), QLatin1String("yes")) << lines[i].toStdString();
    }

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {written.path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +viesnīcas istabas\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Kvikods \\d+\\.\\d+\\.\\d+\n"))))
        << info.toStdString();
}

TEST(SheetCutGuides, MarkTheColumnEdgesInTheMarginOnly)
{
    // A version 1 symbol has 21 modules and a quiet zone of 4 on each side, so a card is 29/21 of
    // the code: 41.43 mm. Four of them leave 210 - 165.71 = 44.29 mm, which puts the first edge at
    // 22.14 mm.
    const double card = 30.0 * 29.0 / 21.0;
    const double left = (210.0 - 4 * card) / 2.0; // four columns, centred
    for (const bool guides : {false, true}) {
        QTemporaryDir dir;
        SheetOptions options;
        options.cutGuides = guides;
        const std::vector<SheetRow> rows = mixedRows(4, false);
        const Written written = writeSheet(dir, options, rows);
        const std::vector<QImage> pages = renderPages(written.path);
        ASSERT_EQ(pages.size(), 1u);
        const QImage& page = pages[0];
        // Down the top margin, at each column edge and half a card away from it.
        int inkAtEdges = 0;
        int inkBetween = 0;
        // Four columns have five edges. The last sample in between lies half a card beyond the
        // fifth edge, at 22.14 + 4.5 × 41.43 = 208.6 mm, still on the 210 mm page, so pixel() is
        // not asked for a point outside the image.
        for (int column = 0; column <= 4; ++column) {
            const int edge = static_cast<int>(std::lround(pixelsFromMm(left + column * card)));
            const int between = static_cast<int>(std::lround(pixelsFromMm(left + (column + 0.5) * card)));
            // Only the top 8 mm are scanned, which stays clear of the cards starting below the 10
            // mm margin, so the ink counted here can only come from guides.
            for (int y = 0; y < static_cast<int>(pixelsFromMm(8.0)); ++y) {
                int darkest = 255;
                // A thin line may land a pixel or so away from the computed edge, so the darkest
                // of five neighbouring pixels decides.
                for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, qGray(page.pixel(edge + dx, y)));
                inkAtEdges += darkest < 200;
                inkBetween += qGray(page.pixel(between, y)) < 200;
            }
        }
        EXPECT_EQ(inkAtEdges > 0, guides);
        EXPECT_EQ(inkBetween, 0);
        std::vector<std::string> read;
        for (const auto& code : codesOnPage(page)) read.push_back(code.payload);
        EXPECT_EQ(read, payloadsOf(rows));
    }
}

TEST(SheetLabels, EachCodeIsCentredOnItsLabel)
{
    const auto product = findLabelProduct(readLabelProducts(FIXTURES + QStringLiteral("/templates")), "Avery L7160");
    ASSERT_TRUE(product.has_value());
    // As the fixture gives them: 3 × 7 labels of 63.5 × 38.1 mm from
    // (7.25, 15.15) mm, 66 mm across and 38.1 mm down.
    const double x0 = 7.25, y0 = 15.15, dx = 66.0, dy = 38.1, width = 63.5, height = 38.1;
    QTemporaryDir dir;
    SheetOptions options;
    options.label = product;
    // 23 codes on sheets of 21 labels: the first sheet is filled and two codes go on to the
    // second, where the numbering of labels starts again at 0.
    const std::vector<SheetRow> rows = mixedRows(23, false);
    const Written written = writeSheet(dir, options, rows);
    EXPECT_EQ(written.pages, 2);

    const std::vector<QImage> pages = renderPages(written.path);
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> read;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto codes = codesOnPage(pages[p]);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int label = static_cast<int>(i);
            // Labels fill row by row. The fifth, index 4, is in column 1 and row 1, so its centre
            // is at 7.25 + 66 + 31.75 = 105 mm across and 15.15 + 38.1 + 19.05 = 72.3 mm down.
            const double centreX = x0 + (label % 3) * dx + width / 2.0;
            const double centreY = y0 + (label / 3) * dy + height / 2.0;
            const QRectF box = codes[i].box;
            EXPECT_NEAR(test::mmFromPixels(box.left() + box.width() / 2.0), centreX, 0.5) << "label " << label + 1;
            EXPECT_NEAR(test::mmFromPixels(box.top() + box.height() / 2.0), centreY, 0.5) << "label " << label + 1;
            read.push_back(codes[i].payload);
        }
    }
    EXPECT_EQ(read, payloadsOf(rows));
}

TEST(SheetLabels, CodesAndCaptionsStayInsideTheLabelsMargin)
{
    const auto product = findLabelProduct(readLabelProducts(FIXTURES + QStringLiteral("/templates")), "Kvikods Tags-2x3");
    ASSERT_TRUE(product.has_value());
    // From the fixture: 2 × 3 labels of 45 mm from (5, 5) mm, 50 mm across
    // and 48 mm down, with gLabels' default 2 mm margin.
    const auto inner = [](int label) {
        // The 2 mm margin on both sides leaves 45 - 4 = 41 mm. Label index 3 is in column 1 and
        // row 1, so its inner area starts at (57, 55) mm.
        return QRectF(5.0 + (label % 2) * 50.0 + 2.0, 5.0 + (label / 2) * 48.0 + 2.0, 41.0, 41.0);
    };
    QTemporaryDir dir;
    SheetOptions options;
    options.label = product;
    options.codeSizeMm = 60.0; // more than a label holds: the code shrinks to fit
    std::vector<SheetRow> rows = mixedRows(6, true);
    // Six lines compete with the code for 41 mm of height. The search for "Kods 1234" further down
    // shows that the last of them is still printed.
    rows[1].caption = "Čiekurkalns\nĢertrūdes iela 7\nDzīvoklis 12\nKāpnes B\nStāvs 4\nKods 1234";
    rows[2].fontPoints = 36.0;
    const Written written = writeSheet(dir, options, rows);

    const std::vector<QImage> pages = renderPages(written.path);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    // Captions of different heights move the codes up by different amounts,
    // so each code is matched to the label its centre is on.
    std::vector<std::string> onLabel(6);
    for (const auto& code : codesOnPage(page)) {
        const QRectF box(test::mmFromPixels(code.box.left()), test::mmFromPixels(code.box.top()),
                         test::mmFromPixels(code.box.width()), test::mmFromPixels(code.box.height()));
        for (int label = 0; label < 6; ++label) {
            // A code whose centre is on no label is skipped, which leaves an empty string in
            // onLabel, and the comparison after the loop then fails.
            if (!inner(label).contains(box.center())) continue;
            EXPECT_TRUE(inner(label).contains(box)) << "code " << label + 1 << " leaves its label's margin";
            onLabel[static_cast<std::size_t>(label)] = code.payload;
        }
    }
    EXPECT_EQ(onLabel, payloadsOf(rows));
    // No ink anywhere but inside the labels' margins.
    int stray = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) >= 200) continue;
            const QPointF at(test::mmFromPixels(x + 0.5), test::mmFromPixels(y + 0.5));
            bool inside = false;
            // The areas are widened by 0.2 mm, about 2.4 px, so that the smoothed edge of a shape
            // touching the margin is not counted as stray ink.
            for (int label = 0; label < 6; ++label) inside = inside || inner(label).adjusted(-0.2, -0.2, 0.2, 0.2).contains(at);
            stray += !inside;
        }
    }
    EXPECT_EQ(stray, 0);
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {written.path, QStringLiteral("-")});
    for (const char* caption : {"Rīga 1 ķēķis ŽŪĻ", "Čiekurkalns", "Kods 1234", "Rīga 3 ķēķis ŽŪĻ"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption << " not in:\n" << text.toStdString();
    }
}

// For the label cases paper stays empty: the page size must then come from the label product and
// not from the options.
struct PaperCase {
    const char* name;
    const char* product; // nullptr: the grid on `paper`
    PaperSize paper;
    double widthMm;
    double heightMm;
};

void PrintTo(const PaperCase& c, std::ostream* out) { *out << c.name; }

const PaperCase PAPER_CASES[] = {
    {"GridA4", nullptr, a4Paper(), 210.0, 297.0},
    {"GridLetter", nullptr, letterPaper(), 215.9, 279.4},
    {"LabelsOnA4", "Avery L7160", {}, 210.0, 297.0},
    {"LabelsOnTheirOwnPaper", "Kvikods Tags-2x3", {}, 100.0, 150.0},
    {"LabelsOnLandscapePaper", "Kvikods Wide", {}, 150.0, 100.0},
};

class SheetPaper : public testing::TestWithParam<PaperCase> {};

TEST_P(SheetPaper, IsThePagesSizeAndTheCodesStillRead)
{
    const PaperCase& c = GetParam();
    SheetOptions options;
    options.paper = c.paper;
    if (c.product) {
        options.label = findLabelProduct(readLabelProducts(FIXTURES + QStringLiteral("/templates")), c.product);
        ASSERT_TRUE(options.label.has_value());
    }
    QTemporaryDir dir;
    const std::vector<SheetRow> rows = mixedRows(3, false);
    const Written written = writeSheet(dir, options, rows);
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {written.path});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // pdfinfo gives points of 1/72 inch, so 210 mm is expected as 210 × 72 / 25.4 = 595.3.
    EXPECT_NEAR(size.captured(1).toDouble(), c.widthMm * 72.0 / 25.4, 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), c.heightMm * 72.0 / 25.4, 0.5);
    std::vector<std::string> read;
    for (const QImage& page : renderPages(written.path)) {
        for (const auto& code : codesOnPage(page)) read.push_back(code.payload);
    }
    EXPECT_EQ(read, payloadsOf(rows));
}

INSTANTIATE_TEST_SUITE_P(Papers, SheetPaper, testing::ValuesIn(PAPER_CASES),
                         [](const testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

// The warning depends on the printed size of a module, which is the code size divided by the
// modules across. The cases place its limit between 40 / 101 = 0.396 mm, which is warned about,
// and 10 / 21 = 0.476 mm, which is not.
struct WarningCase {
    const char* name;
    std::size_t payloadBytes;
    double codeMm;
    bool warned;
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

const WarningCase WARNING_CASES[] = {
    // Version 1 (21 modules) at 10 mm: 0.48 mm modules.
    {"SmallVersionSmallCode", 5, 10.0, false},
    // 500 bytes at Q need version 21 (101 modules): 0.1 mm at 10 mm,
    {"LargeVersionSmallCode", 500, 10.0, true},
    // 0.396 mm at 40 mm,
    {"LargeVersionJustUnder", 500, 40.0, true},
    // 0.5 mm at 50 mm.
    {"LargeVersionLargeCode", 500, 50.0, false},
};

class SmallModules : public testing::TestWithParam<WarningCase> {};

TEST_P(SmallModules, AreWarnedAboutAndStillMade)
{
    const WarningCase& c = GetParam();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SheetOptions options;
    options.codeSizeMm = c.codeMm;
    auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(buffer, options));
    const std::string payload(c.payloadBytes, 'k');
    // The row is built directly from a payload and its matrix instead of through a form, which
    // keeps the byte count and the correction level exact.
    const SheetRowStatus status = writer->add({CodeResult{payload, *qrModuleMatrix(payload, Correction::Q), Correction::Q}, {}, {}});
    EXPECT_TRUE(status.placed);
    // A warning does not stop the code from being placed, and a row without one must have an empty
    // message.
    EXPECT_EQ(status.message, c.warned ? std::string(SMALL_MODULE_WARNING) : std::string());
    EXPECT_EQ(writer->finish(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallModules, testing::ValuesIn(WARNING_CASES),
                         [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(SheetStreaming, FinishedPagesReachTheDeviceBeforeTheEnd)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(buffer, SheetOptions{}));
    std::vector<qint64> sizes;
    // The loop keeps the temporary vector alive until it ends, so its rows can be moved out one at
    // a time. 73 rows make three full pages and one card on a fourth.
    for (SheetRow& row : mixedRows(24 * 3 + 1, false)) {
        writer->add(std::move(row));
        sizes.push_back(buffer.size());
    }
    EXPECT_EQ(writer->pages(), 4);
    // 24 cards a page. The 25th card closes page 1 and the PDF engine keeps
    // that page until the next one begins (the 49th card): one page is held,
    // never more.
    EXPECT_EQ(sizes[47], sizes[0]);
    EXPECT_GT(sizes[48], sizes[47] + 1000);
    EXPECT_EQ(sizes[71], sizes[49]);
    EXPECT_GT(sizes[72], sizes[71] + 1000);
    EXPECT_EQ(writer->finish(), std::nullopt);
    EXPECT_GT(buffer.size(), sizes[72] + 1000);
}

// A device that takes the first `room` bytes and then refuses, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        // A write that crosses the limit is taken in part and returns the smaller count. Only the
        // next one returns -1 and sets the text that the writer's message must end with.
        if (room_ <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = std::min(size, room_);
        room_ -= taken;
        return taken;
    }

private:
    qint64 room_;
};

TEST(SheetFailures, AWriteThatFailsIsReportedNotSuccess)
{
    // Full after the header, or after the first pages: both only at the end.
    for (const qint64 room : {qint64(100), qint64(20000)}) {
        FillingDevice device(room);
        auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(device, SheetOptions{}));
        // The results of add are not looked at, because a device error is expected from finish
        // alone.
        for (SheetRow& row : mixedRows(60, true)) writer->add(std::move(row));
        EXPECT_EQ(writer->finish(), std::optional<std::string>("Neizdevās ierakstīt PDF: No space left on device")) << room;
    }
    // A file whose writes fail only when QFile flushes its own buffer: its
    // descriptor was opened for reading.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tikai-lasīt.pdf"));
    // The file has to exist first, since open without O_CREAT does not make one. The descriptor's
    // read-only mode then refuses writes whatever the file's permissions are, even for root.
    test::put(path, "");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    {
        QFile file;
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(file, SheetOptions{}));
        for (SheetRow& row : mixedRows(3, false)) writer->add(std::move(row));
        // finish has to flush the file itself: QFile accepts small writes into its buffer, and the
        // error would otherwise appear only on closing, after success had been reported. The end
        // of the message is the system's text, so only its beginning is compared.
        const auto failure = writer->finish();
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->starts_with("Neizdevās ierakstīt PDF: ")) << *failure;
    }
}

TEST(SheetFailures, AnAbandonedSheetIsNoPdf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("atcelts.pdf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(file, SheetOptions{}));
        // 60 rows are enough to start a third page, so at least the first page has already gone to
        // the file when the sheet is dropped.
        for (SheetRow& row : mixedRows(60, false)) writer->add(std::move(row));
        // Cancelled here: no finish().
    }
    const QByteArray bytes = test::contentsOf(path);
    EXPECT_GT(bytes.size(), 1000) << "the finished pages were streamed";
    EXPECT_FALSE(bytes.contains("%%EOF")) << "an abandoned sheet ends like a whole PDF";
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdfinfo"), {path}).isEmpty()) << "poppler reads the abandoned sheet";
}

TEST(SheetThreads, AWorkerThreadWritesTheSheet)
{
    // The window makes its sheet off the GUI thread; fonts and the PDF engine must not mind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("darbs.pdf"));
    const std::vector<SheetRow> rows = mixedRows(30, true);
    // Starts as a failure, so that a worker which returns early because the file does not open
    // cannot pass for a successful one.
    std::optional<std::string> failure = std::string("not run");
    // The file and the writer both live and die on the worker, and join comes before failure and
    // the file are read, so nothing is shared while the worker runs. rows is const, so each add
    // gets a copy.
    std::thread worker([&] {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(file, SheetOptions{}));
        for (const SheetRow& row : rows) writer->add(row);
        failure = writer->finish();
    });
    worker.join();
    EXPECT_EQ(failure, std::nullopt);
    std::vector<std::string> read;
    for (const QImage& page : renderPages(path)) {
        for (const auto& code : codesOnPage(page)) read.push_back(code.payload);
    }
    EXPECT_EQ(read, payloadsOf(rows));
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains(QString::fromUtf8("Rīga 30 ķēķis ŽŪĻ")));
}

TEST(SheetRows, AFaultyCodeIsLeftOutAndTheOthersStay)
{
    QTemporaryDir dir;
    std::vector<SheetRow> rows = mixedRows(3, false);
    std::vector<std::string> expected = payloadsOf(rows);
    // One module smaller than the smallest symbol. It goes in as the second row, after expected
    // was taken, so its payload must be missing from the pages while its status still stands at
    // index 1.
    SheetRow broken{CodeResult{"nav", ModuleMatrix(MIN_SYMBOL_SIZE - 1), Correction::Q}, "", {}};
    rows.insert(rows.begin() + 1, std::move(broken));
    const Written written = writeSheet(dir, SheetOptions{}, std::move(rows));
    ASSERT_EQ(written.statuses.size(), 4u);
    EXPECT_FALSE(written.statuses[1].placed);
    EXPECT_EQ(written.statuses[1].message, CODE_FAILED_MESSAGE);
    std::vector<std::string> read;
    for (const QImage& page : renderPages(written.path)) {
        for (const auto& code : codesOnPage(page)) read.push_back(code.payload);
    }
    EXPECT_EQ(read, expected);
}

// The upper limit in the messages is the largest whole millimetre whose card fits between the
// margins. On A4 138 mm needs 190.6 of 190 mm; on Letter 195.9 × 21 / 29 = 141.9 gives 141.
struct OptionsCase {
    const char* name;
    PaperSize paper;
    double codeMm;
    const char* problem; // nullptr: accepted
};

void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

const OptionsCase OPTIONS_CASES[] = {
    {"Default", a4Paper(), 30.0, nullptr},
    {"TooSmall", a4Paper(), 4.9, "Koda izmēram lapā jābūt no 5 līdz 137 mm."},
    // A card of 137 × 29/21 = 189.2 mm still fits the 190 mm between margins.
    {"LargestOnA4", a4Paper(), 137.0, nullptr},
    {"TooLargeForA4", a4Paper(), 138.0, "Koda izmēram lapā jābūt no 5 līdz 137 mm."},
    {"TooLargeForLetter", letterPaper(), 142.0, "Koda izmēram lapā jābūt no 5 līdz 141 mm."},
    {"NotANumber", a4Paper(), std::nan(""), "Koda izmēram lapā jābūt no 5 līdz 137 mm."},
    {"PaperTooSmall", PaperSize{"", 25.0, 40.0}, 5.0, "Papīrs ir par mazu kodu lapai."},
};

class SheetOptionsCheck : public testing::TestWithParam<OptionsCase> {};

TEST_P(SheetOptionsCheck, RefusesCodesThatCannotBeLaidOut)
{
    const OptionsCase& c = GetParam();
    SheetOptions options;
    options.paper = c.paper;
    options.codeSizeMm = c.codeMm;
    const auto problem = sheetOptionsProblem(options);
    if (c.problem) {
        EXPECT_EQ(problem, std::optional<std::string>(c.problem));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // open has to refuse the same options by itself, and before the first byte, so that a
        // refused sheet leaves the device untouched.
        EXPECT_TRUE(std::holds_alternative<std::string>(SheetWriter::open(buffer, options)));
        EXPECT_EQ(buffer.size(), 0) << "a refused sheet wrote bytes";
    } else {
        EXPECT_EQ(problem, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetOptionsCheck, testing::ValuesIn(OPTIONS_CASES),
                         [](const testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
