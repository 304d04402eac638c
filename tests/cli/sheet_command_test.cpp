// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// kvikods-cli sheet as a user runs it: a CSV to a PDF whose codes read back
// in row order, label stock from a template database, standard output, the
// rows and options in error, and a kill midway.

#include "cli_runner.h"

#include "../sheet/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kvikods {
namespace {

using test::codesOnPage;
using test::runCli;

// Runs the sheet subcommand on CSV files written into a temporary folder and checks the finished
// PDF from outside. The pages are rendered to images and their codes read back, so payloads, order
// and positions are measured on what would be printed. The fixture points the program at the
// test's own label templates through an environment variable that the child process inherits.
// Refused input is run through a table of cases, and the folder's listing shows whether a run left
// anything behind.
const QString TEMPLATES = QStringLiteral(KVIKODS_SHEET_FIXTURES "/templates");

class Sheet : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ::setenv("KVIKODS_LABEL_TEMPLATES", TEMPLATES.toLocal8Bit().constData(), 1);
    }
    // Also clears the value that a test has put in place of the fixture's own, so no later test
    // inherits it.
    void TearDown() override { ::unsetenv("KVIKODS_LABEL_TEMPLATES"); }

    std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
    std::string put(const char* name, const std::string& bytes) const
    {
        // The file is closed when this object goes out of scope on return, so the bytes are on
        // disk before a command is started on the path.
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path(name);
    }
    // Hidden files are listed too, so a temporary file left under a dot name would fail the
    // comparisons. Sorting by name gives those a fixed order.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Every code on every page of the PDF at `pdf`, in reading order.
    std::vector<test::PageCode> codesIn(const std::string& pdf, int& pages) const
    {
        const std::vector<QImage> rendered = test::renderPages(QString::fromStdString(pdf));
        pages = static_cast<int>(rendered.size());
        std::vector<test::PageCode> codes;
        for (const QImage& page : rendered) {
            // Pages are taken in order and each page's codes are appended as codesOnPage gives
            // them, so the result can be compared with the CSV rows directly.
            for (auto& code : codesOnPage(page)) codes.push_back(std::move(code));
        }
        return codes;
    }

    QTemporaryDir folder;
};

// The payload the program's own one-code command gives for these options.
std::string payloadOf(const std::vector<std::string>& args)
{
    // Nothing is added to the options, so a caller has to pass --payload itself.
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string payload = run.out;
    // One line end is removed and no more, so a payload that itself ends in a line break keeps it.
    if (!payload.empty() && payload.back() == '\n') payload.pop_back();
    return payload;
}

// Reduced to plain strings so that one comparison covers the number of codes, their content and
// their order.
std::vector<std::string> payloadsRead(const std::vector<test::PageCode>& codes)
{
    std::vector<std::string> payloads;
    for (const auto& code : codes) payloads.push_back(code.payload);
    return payloads;
}

TEST_F(Sheet, GridReadsBackInRowOrderAtItsSizeLeavingOutTheRowInError)
{
    std::string csv = "kind,ssid,password,text,caption-text\n"
                      "wifi,Viesnīca-1,parole123,,Istaba 1 ķēķis ŽŪĻ\n"
                      "wifi,,bez-ssid,,\n"; // line 3: no SSID
    std::vector<std::string> expected = {
        payloadOf({"wifi", "--ssid", "Viesnīca-1", "--password", "parole123", "--payload"})};
    for (int i = 1; i <= 30; ++i) {
        // The filler runs through 15, 30, 45, 60 and 0 letters, so the codes differ in how much
        // they hold and must still come out at one size.
        const std::string text = "Galds " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 5) * 15, 'x');
        // The commas leave ssid and password empty and put the text in the fourth column; the last
        // one leaves the caption empty.
        csv += "text,,," + text + ",\n";
        expected.push_back(text);
    }
    put("rindas.csv", csv);
    const auto run = runCli({"sheet", path("rindas.csv"), "-o", path("lapas.pdf"), "--code-size", "25"});
    // A row in error gives 1, yet the PDF is written with the other rows.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Rows are counted as lines of the file with the header as the first, so the second Wi-Fi row
    // is number 3.
    EXPECT_NE(run.err.find("kvikods-cli: 3. rinda: "), std::string::npos) << run.err;
    // 25 mm codes make cards of some 34.5 mm: 5 across and 8 down, 40 a page.
    EXPECT_NE(run.err.find("„" + path("lapas.pdf") + "”: 1 lapa, 31 kods, 1 rinda neizdevās"), std::string::npos)
        << run.err;

    int pages = 0;
    const auto codes = codesIn(path("lapas.pdf"), pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(payloadsRead(codes), expected);
    // The width has to be 25 mm within one pixel, whatever the length of the payload.
    for (const auto& code : codes) EXPECT_NEAR(code.box.width(), test::pixelsFromMm(25.0), 1.0) << code.payload;

    const QString text = test::popplerOutput(QStringLiteral("pdftotext"), {folder.filePath("lapas.pdf"), QStringLiteral("-")});
    // Found by pdftotext, so the caption is real text in the PDF with its Latvian letters intact,
    // not just shapes.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Istaba 1 ķēķis ŽŪĻ"))) << text.toStdString();
    const QString info = test::popplerOutput(QStringLiteral("pdfinfo"), {folder.filePath("lapas.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+rindas\\n")))) << info.toStdString();
    // The CSV and the PDF and nothing else: no temporary file stays after a successful run.
    EXPECT_EQ(entries(), (QStringList{"lapas.pdf", "rindas.csv"}));
}

TEST_F(Sheet, LabelProductByItsEquivalentPutsEachCodeOnItsLabel)
{
    std::string csv = "kind,text\n";
    std::vector<std::string> expected;
    // With 21 labels on a sheet, 23 rows fill one page and put two codes on the next.
    for (int i = 1; i <= 23; ++i) {
        csv += "text,Uzlīme " + std::to_string(i) + "\n";
        expected.push_back("Uzlīme " + std::to_string(i));
    }
    put("rindas.csv", csv);
    // J8160 is the fixture's equivalent of L7160: 3 × 7 labels of 63.5 × 38.1 mm.
    const auto run = runCli({"sheet", path("rindas.csv"), "-o", path("uzlīmes.pdf"), "--label", "avery j8160", "-q"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    int pages = 0;
    const auto codes = codesIn(path("uzlīmes.pdf"), pages);
    EXPECT_EQ(pages, 2);
    // ASSERT, because the loop below ties a position to each index and means nothing if a code is
    // absent or out of order.
    ASSERT_EQ(payloadsRead(codes), expected);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The count starts again on each page: the 22nd code has i = 21 and so belongs on label 0.
        const int label = static_cast<int>(i % 21);
        // Labels repeat every 66 mm across, 2.5 mm more than their width, and touch one another
        // down the page. Label 4 is in column 1 and row 1, so its centre is at 7.25 + 66 + 31.75 =
        // 105 mm and 15.15 + 38.1 + 19.05 = 72.3 mm.
        const double centreX = 7.25 + (label % 3) * 66.0 + 63.5 / 2.0;
        const double centreY = 15.15 + (label / 3) * 38.1 + 38.1 / 2.0;
        const QRectF box = codes[i].box;
        EXPECT_NEAR(test::mmFromPixels(box.center().x()), centreX, 0.5) << "code " << i + 1;
        EXPECT_NEAR(test::mmFromPixels(box.center().y()), centreY, 0.5) << "code " << i + 1;
    }
}

TEST_F(Sheet, ListLabelsGivesEveryProductWithItsEquivalents)
{
    const auto run = runCli({"sheet", "--list-labels"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Avery L7160\tAddress labels\tA4\t3×7\t63,5×38,1 mm\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Avery J8160\t"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Round"), std::string::npos) << "a round label is offered:\n" << run.out;

    ::setenv("KVIKODS_LABEL_TEMPLATES", path("nav").c_str(), 1);
    // The variable now names a folder that was not created, and the error has to mention the
    // package that brings the templates.
    const auto without = runCli({"sheet", "--list-labels"});
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_NE(without.err.find("glabels-data"), std::string::npos) << without.err;
}

TEST_F(Sheet, StandardOutputGetsTheWholePdf)
{
    put("rindas.csv", "kind,url\nurl,https://example.lv/a\nurl,https://example.lv/b\n");
    const auto run = runCli({"sheet", path("rindas.csv"), "-o", "-", "--paper", "Letter", "--cut-guides"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind from position 0 can match nowhere but at the start, so no message may come before the
    // PDF.
    ASSERT_EQ(run.out.rfind("%PDF-", 0), 0U);
    // Saved to a file because the page renderer and pdfinfo work from a path.
    put("no-izvades.pdf", run.out);
    int pages = 0;
    const auto codes = codesIn(path("no-izvades.pdf"), pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(payloadsRead(codes), (std::vector<std::string>{payloadOf({"url", "--url", "https://example.lv/a", "--payload"}),
                                                             payloadOf({"url", "--url", "https://example.lv/b", "--payload"})}));
    const QString size = test::popplerOutput(QStringLiteral("pdfinfo"), {folder.filePath("no-izvades.pdf")});
    // Letter is 8.5 × 11 inches, which at 72 points to the inch is 612 × 792.
    EXPECT_TRUE(size.contains(QStringLiteral("612 x 792 pts"))) << size.toStdString();
}

// Usage, CSV and option errors: exit 2 and no PDF at all.
struct RefusedCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string csv;
    std::vector<std::string> extraArgs;
    std::string message; // part of standard error
};

// gtest finds this by the argument's type and prints the name where it would otherwise dump the
// struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface and not TestWithParam, since Sheet already derives from testing::Test.
class SheetRefused : public Sheet, public testing::WithParamInterface<RefusedCase> {};

TEST_P(SheetRefused, ExitsWithUsageAndWritesNothing)
{
    const RefusedCase& c = GetParam();
    put("rindas.csv", c.csv);
    std::vector<std::string> args{"sheet", path("rindas.csv"), "-o", path("lapas.pdf")};
    args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The output path was given, so a PDF begun before the error was found would show up here.
    EXPECT_EQ(entries(), QStringList{"rindas.csv"});
}

// Each case has one thing wrong. In PaperWithLabel both values are good by themselves, and it is
// the pair that is refused.
const RefusedCase REFUSED_CASES[] = {
    {"UnknownColumn", "kind,url,colour\nurl,a,red\n", {}, "1. rinda: nezināma kolonna „colour”"},
    {"UnclosedQuote", "kind,text\ntext,\"nav beigu\n", {}, "rindas.csv, 2. rinda: "},
    {"UnknownLabel", "kind,text\ntext,a\n", {"--label", "Avery 0000"}, "nezināma uzlīmju lapa „Avery 0000”"},
    {"PaperWithLabel", "kind,text\ntext,a\n", {"--label", "Avery L7160", "--paper", "A4"}, "--paper der tikai režģim"},
    {"CodeTooLargeForThePaper", "kind,text\ntext,a\n", {"--code-size", "500"}, "koda izmēram lapā jābūt no 5 līdz"},
    {"CodeSizeNotANumber", "kind,text\ntext,a\n", {"--code-size", "30mm"}, "--code-size: jābūt skaitlim"},
    {"UnknownPaper", "kind,text\ntext,a\n", {"--paper", "A3"}, "nezināms papīrs „A3”"},
};

INSTANTIATE_TEST_SUITE_P(Errors, SheetRefused, testing::ValuesIn(REFUSED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sheet, KilledMidwayLeavesNoPdf)
{
    std::string csv = "kind,text\n";
    // Enough rows to keep the program writing pages while the loop below looks for the file.
    for (int i = 0; i < 20000; ++i) csv += "text,Rinda " + std::to_string(i) + " " + std::string(100, 'x') + "\n";
    put("rindas.csv", csv);
    const pid_t pid = test::startCli({"sheet", path("rindas.csv"), "-o", path("lapas.pdf")});
    // Killed once the unnamed PDF is open in the folder and pages are going into it.
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    bool writing = false;
    for (int waited = 0; waited < 5000 && !writing; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The links end in "(deleted)" and so point at no existing path; Qt lists such broken
        // links under QDir::System.
        for (const QFileInfo& fd : QDir(QString::fromStdString(fds)).entryInfoList(QDir::System | QDir::Files)) {
            const QString target = fd.symLinkTarget();
            // An unnamed file shows as the folder, "#" with a number, and " (deleted)". That
            // ending is ten characters with its space, which is what chopped(10) removes.
            if (target.startsWith(folder.path()) && target.endsWith(QStringLiteral("(deleted)")) &&
                QFileInfo(target.chopped(10)).fileName().startsWith(QLatin1Char('#'))) {
                // Opened through the /proc link, which reaches the file although it has no name.
                // Over 100000 bytes means that content is already going in.
                writing = QFile(fd.filePath()).size() > 100000;
            }
        }
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Checked after the child is killed and reaped, so that a failure here does not leave it
    // running.
    ASSERT_TRUE(writing) << "the PDF was never seen being written";
    // If the program had finished by itself, the listing below would say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the sheet ended before the kill";
    EXPECT_EQ(entries(), QStringList{"rindas.csv"});
}

} // namespace
} // namespace kvikods
