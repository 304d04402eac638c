// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Kodi no tabulas" offscreen: a CSV's rows and their statuses,
// files and a PDF made from them, the progress, a cancel, and the summary.

#include "fake_desktop_services.h"
#include "platform/file_writing.h"
#include "qr_reader.h"
#include "test_files.h"
#include "../sheet/pdf_pages.h"
#include "ui/table_options.h"
#include "ui/table_rows_model.h"
#include "ui/table_summary.h"
#include "ui/table_window.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace kvikods {
namespace {

using test::contentsOf;
using test::put;

// Drives a TableWindow through its named widgets and signals, while FakeDesktopServices answers
// the dialogs and records what was asked, opened or printed. A typical test plants a CSV in its
// own temporary folder, waits in open() for the rows, sets the output and the fake's answers, and
// starts the work with the create button. Loading and running end with signals, so the tests wait
// for these before they read the model, the summary label and the files on disk. Answers have to
// be in place before the click that needs them. The last two tests call the preview and summary
// functions with no window.
const QString NO_TEMPLATES = QStringLiteral("/nonexistent/kvikods-templates");
// The macro has to expand to a string literal, since the compiler joins it with "/templates".
const QString FIXTURE_TEMPLATES = QStringLiteral(KVIKODS_SHEET_FIXTURES "/templates");

// Four good rows and two in error, one of each kind of error: a form the
// window itself refuses, and a cell the batch cannot read.
const QByteArray MIXED_CSV = QByteArrayLiteral("kind,ssid,password,url,text,file\n"
                                               "wifi,Viesnīca-101,parole1,,,\n"
                                               "wifi,,parole2,,,\n"
                                               "url,,,example.lv/galds/3,,galds.png\n"
                                               "text,,,,Inventārs Nr. 4,\n"
                                               "web,,,x,,\n"
                                               "text,,,,\"Divas\nrindas\",\n");

class TableWindowTest : public ::testing::Test {
protected:
    // A child widget reports isVisible() as true only when its window is shown too, so without
    // this the visibility checks on the buttons would fail.
    TableWindowTest() { window.show(); }

    template <typename T> T* named(const char* name) const
    {
        // The search covers all descendants and needs both the object name and the type to match;
        // a renamed widget, or one changed to another class, gives null and a failure with the
        // name.
        T* widget = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no widget named " << name;
        return widget;
    }

    QString planted(const char* name, const QByteArray& bytes) const
    {
        // The name is read as UTF-8 because several tests use Latvian file names.
        const QString path = dir.filePath(QString::fromUtf8(name));
        put(path, bytes);
        return path;
    }

    // Opens the table and waits until the window shows it.
    void open(const QString& path)
    {
        int shown = 0;
        // Connected before openTable(), so a signal sent during that call is counted too. The
        // lambda refers to the local counter, which is why the connection is cut once the wait
        // succeeds.
        const auto connection = QObject::connect(&window, &TableWindow::tableShown, [&shown] { ++shown; });
        window.openTable(path);
        ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown > 0; }, 10000)) << "the table was never shown";
        QObject::disconnect(connection);
    }

    // Clicks the create button and waits for runFinished, which also has to come when a run is
    // refused, as with the FIFO below. The output kind, the folder and the fake's answers must be
    // set before the call, because the click is what makes the window use them.
    void runAndWait()
    {
        int finished = 0;
        const auto connection = QObject::connect(&window, &TableWindow::runFinished, [&finished] { ++finished; });
        named<QPushButton>("createButton")->click();
        ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished > 0; }, 60000)) << "the run never ended";
        QObject::disconnect(connection);
    }

    void chooseSheets() { named<QRadioButton>("toSheetsButton")->click(); }
    // Found by type alone, so this relies on the window holding one TableOptions.
    TableOptions& options() const { return *window.findChild<TableOptions*>(); }

    const TableRowsModel& model() const
    {
        // The cast is not checked at run time: the view must hold the TableRowsModel itself.
        // Putting a proxy model between them would make this cast invalid.
        return *static_cast<const TableRowsModel*>(named<QTableView>("tableRows")->model());
    }

    // Reads the text from the model, so a cell scrolled out of view or cut short on screen still
    // gives its whole value.
    QString cell(int row, int column) const
    {
        const TableRowsModel& rows = model();
        return rows.data(rows.index(row, column), Qt::DisplayRole).toString();
    }

    // The order of these members matters. The window is built last, from a desktop that already
    // exists, and is destroyed first, while the desktop and the folder are still there.
    QTemporaryDir dir;
    FakeDesktopServices desktop;
    TableWindow window{desktop, NO_TEMPLATES};
};

TEST_F(TableWindowTest, ShowsEveryRowWithItsKindContentFileAndStatus)
{
    open(planted("viesnīca.csv", MIXED_CSV));
    EXPECT_EQ(named<QLabel>("tableFileName")->text(), QStringLiteral("viesnīca.csv"));
    ASSERT_EQ(model().rowCount(), 6);
    struct Expected {
        const char* line;
        const char* kind;
        const char* status;
    };
    const Expected expected[] = {
        {"2", "Wi-Fi", "✓"},
        {"3", "Wi-Fi", "❗ Ievadi SSID."},
        {"4", "Web saite", "✓"},
        {"5", "Teksts", "✓"},
        {"6", "", nullptr}, // the batch's own reason for an unknown kind
        {"7", "Teksts", "✓"}, // a quoted line break: the row starts on line 7
    };
    for (int row = 0; row < 6; ++row) {
        const Expected& want = expected[row];
        EXPECT_EQ(cell(row, TableRowsModel::lineColumn), QString::fromUtf8(want.line)) << row;
        // A null status leaves the kind and status of that row out of the exact comparison; the
        // two checks after the loop look at its status by prefix and by the word it must contain.
        if (want.status != nullptr) {
            EXPECT_EQ(cell(row, TableRowsModel::kindColumn), QString::fromUtf8(want.kind)) << row;
            EXPECT_EQ(cell(row, TableRowsModel::statusColumn), QString::fromUtf8(want.status)) << row;
        }
    }
    EXPECT_TRUE(cell(4, TableRowsModel::statusColumn).startsWith(QString::fromUtf8("❗ ")));
    EXPECT_TRUE(cell(4, TableRowsModel::statusColumn).contains(QStringLiteral("web")));
    EXPECT_EQ(cell(2, TableRowsModel::fileColumn), QStringLiteral("galds.png"));
    EXPECT_TRUE(cell(2, TableRowsModel::contentColumn).contains(QStringLiteral("example.lv/galds/3")));
    EXPECT_EQ(cell(3, TableRowsModel::contentColumn), QString::fromUtf8("Inventārs Nr. 4"));
    // Rows in error are drawn apart from the rest, and counted.
    EXPECT_TRUE(model().data(model().index(1, 0), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model().data(model().index(0, 0), Qt::ForegroundRole).isValid());
    EXPECT_EQ(named<QLabel>("rowErrorsLabel")->text(), QString::fromUtf8("2 rindas ar kļūdām"));
    EXPECT_TRUE(desktop.alerts.empty());
    // Rows in error do not block the run, as long as the table itself could be read.
    EXPECT_TRUE(named<QPushButton>("createButton")->isEnabled());
}

TEST_F(TableWindowTest, ALevelTooLowForARowsTextMarksThatRowOnly)
{
    const std::string longText(2400, 'x'); // fits at L (2953 bytes) but not at Q or H
    // The first data row ends in an empty level cell and so takes the level from the picker; the
    // second asks for H itself.
    open(planted("garš.csv", QByteArray("kind,text,level\ntext,") + longText.c_str() + ",\ntext,īss,H\n"));
    EXPECT_TRUE(cell(0, TableRowsModel::statusColumn).startsWith(QString::fromUtf8("❗ ")));
    EXPECT_EQ(cell(1, TableRowsModel::statusColumn), QString::fromUtf8("✓"));
    // A new level makes the window check the rows again and send tableShown once more, so a fresh
    // counter is needed to wait for the second result.
    int shown = 0;
    QObject::connect(&window, &TableWindow::tableShown, [&shown] { ++shown; });
    named<QComboBox>("tableLevelPicker")->setCurrentIndex(0); // L, for rows with no level of their own
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown > 0; }, 10000));
    EXPECT_EQ(cell(0, TableRowsModel::statusColumn), QString::fromUtf8("✓"));
    EXPECT_EQ(named<QLabel>("rowErrorsLabel")->text(), QString::fromUtf8("Visas rindas ir derīgas"));
}

// A table that cannot be read at all: one alert with the line and the
// reason, and nothing else happens.
TEST_F(TableWindowTest, AnUnreadableTableGivesOneAlertWithItsLine)
{
    struct Case {
        const char* name;
        QByteArray csv;
        const char* where;
    };
    const Case cases[] = {
        {"UnclosedQuote", "kind,text\ntext,a\ntext,\"b\n", "3. rinda"},
        {"InvalidUtf8", "kind,text\ntext,a\ntext,\xFF\n", "3. rinda"},
        {"UnknownColumn", "kind,colour\ntext,red\n", "1. rinda"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the size of 1 below means one alert for this table and
        // not a running total.
        desktop.alerts.clear();
        // open() waits for tableShown, so the signal has to come for an unreadable table as well,
        // here with no rows in the model.
        open(planted((std::string(c.name) + ".csv").c_str(), c.csv));
        ASSERT_EQ(desktop.alerts.size(), 1u) << c.name;
        EXPECT_EQ(desktop.alerts[0].title, QStringLiteral("Tabulu nevar nolasīt")) << c.name;
        EXPECT_TRUE(desktop.alerts[0].message.contains(QString::fromLatin1(c.where)))
            << c.name << ": " << desktop.alerts[0].message.toStdString();
        EXPECT_EQ(model().rowCount(), 0) << c.name;
        EXPECT_FALSE(named<QPushButton>("createButton")->isEnabled()) << c.name;
    }
    EXPECT_TRUE(desktop.saveRequests.empty());
    EXPECT_EQ(desktop.folderRequests, 0);
}

TEST_F(TableWindowTest, MakesEachGoodRowsFileInTheChosenFolder)
{
    open(planted("viesnīca.csv", MIXED_CSV));
    const QString folder = dir.filePath(QStringLiteral("kodi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    desktop.folderAnswer = folder;
    runAndWait();
    EXPECT_EQ(desktop.folderRequests, 1);
    EXPECT_TRUE(desktop.alerts.empty());
    // Hidden files are listed too, so a temporary file left behind would raise the count above the
    // four good rows.
    const QStringList made = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(made.size(), 4) << made.join(QLatin1Char(' ')).toStdString();
    const QImage galds(QDir(folder).filePath(QStringLiteral("galds.png")));
    EXPECT_EQ(test::readQRCode(galds), std::optional<std::string>("https://example.lv/galds/3"));
    EXPECT_EQ(named<QLabel>("runSummary")->text(),
              QString::fromUtf8("Izveidoti 4 kodi; 2 rindas ar kļūdām izlaistas."));
    auto* openFolder = named<QPushButton>("openFolderButton");
    ASSERT_TRUE(openFolder->isVisible());
    EXPECT_FALSE(named<QPushButton>("openPdfButton")->isVisible());
    openFolder->click();
    // The button must open the chosen folder itself, once, and not one of the files in it.
    EXPECT_EQ(desktop.opened, std::vector<QString>{folder});
}

// A file already in the folder is the user's: that row fails with the
// reason, the file stays as it was, and the other rows are still made.
TEST_F(TableWindowTest, AFileAlreadyInTheFolderIsKeptAndItsRowFails)
{
    open(planted("viesnīca.csv", MIXED_CSV));
    const QString folder = dir.filePath(QStringLiteral("kodi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString galds = QDir(folder).filePath(QStringLiteral("galds.png"));
    put(galds, "mans fails");
    // Sets the folder directly in the options, where the test above lets the fake's folder dialog
    // answer.
    options().setFolder(folder);
    runAndWait();
    EXPECT_EQ(contentsOf(galds), QByteArray("mans fails"));
    EXPECT_TRUE(cell(2, TableRowsModel::statusColumn).startsWith(QString::fromUtf8("❗ ")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4); // 3 new and the user's
    // Of the four good rows one meets the existing file, which leaves 3 codes; that row joins the
    // two already in error, which makes 3 left out.
    EXPECT_EQ(named<QLabel>("runSummary")->text(),
              QString::fromUtf8("Izveidoti 3 kodi; 3 rindas ar kļūdām izlaistas."));
}

// Every "&" key of the window is its own, so each control is one Alt press away.
TEST_F(TableWindowTest, EachAltKeyReachesOneControl)
{
    QStringList keys;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
        // A label's key works through its buddy, so a label without one is passed over. Controls
        // that are hidden at the moment are included, because findChildren() does not look at
        // visibility.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) text = label->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // Skips a text with no "&" and one where nothing follows it; both leave no key to compare.
        if (at < 0 || at + 1 >= text.size()) continue;
        // Lower case, because Alt+A and Alt+a are the same key to the user.
        const QString key = text.mid(at + 1, 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << "Alt+" << key.toStdString() << " twice, again on " << text.toStdString();
        keys << key;
    }
    // Keeps the test from passing on an empty list, for instance if the texts lost their "&"
    // marks.
    EXPECT_GE(keys.size(), 14);
}

TEST_F(TableWindowTest, MakesAPdfWhoseCodesReadBackInRowOrder)
{
    open(planted("galdi.csv", MIXED_CSV));
    chooseSheets();
    const QString pdf = dir.filePath(QStringLiteral("galdi.pdf"));
    desktop.answer = pdf;
    runAndWait();
    ASSERT_EQ(desktop.saveRequests.size(), 1u);
    // The suggestion comes from the table's name with the suffix changed, galdi.csv to galdi.pdf.
    EXPECT_EQ(desktop.saveRequests[0].suggestedName, QStringLiteral("galdi.pdf"));
    EXPECT_EQ(desktop.saveRequests[0].defaultSuffix, QStringLiteral("pdf"));
    // GoogleTest evaluates the streamed message only when the assertion fails, so alerts[0] is
    // read only when there is an alert.
    ASSERT_TRUE(desktop.alerts.empty()) << desktop.alerts[0].message.toStdString();
    const std::vector<QImage> pages = test::renderPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> payloads;
    for (const test::PageCode& code : test::codesOnPage(pages[0])) payloads.push_back(code.payload);
    EXPECT_EQ(payloads, (std::vector<std::string>{"WIFI:T:WPA;S:Viesnīca-101;P:parole1;;;", "https://example.lv/galds/3",
                                                  "Inventārs Nr. 4", "Divas\nrindas"}));
    EXPECT_EQ(named<QLabel>("runSummary")->text(),
              QString::fromUtf8("Izveidoti 4 kodi, 1 lapa; 2 rindas ar kļūdām izlaistas."));
    auto* openPdf = named<QPushButton>("openPdfButton");
    ASSERT_TRUE(openPdf->isVisible());
    openPdf->click();
    EXPECT_EQ(desktop.opened, std::vector<QString>{pdf});
}

// A small code is still made, and its row says it may not scan.
TEST_F(TableWindowTest, ACodeWithTinyModulesIsMadeWithAWarning)
{
    const std::string longText(300, 'z');
    open(planted("sīki.csv", QByteArray("kind,text\ntext,īss\ntext,") + longText.c_str() + "\n"));
    chooseSheets();
    // The 300 bytes of the second row need a code with more modules than the first, so at the same
    // 8 mm each module is smaller still and both rows get the warning.
    named<QDoubleSpinBox>("tableCodeSizeField")->setValue(8.0); // 21 modules: 0.38 mm each
    desktop.answer = dir.filePath(QStringLiteral("sīki.pdf"));
    runAndWait();
    ASSERT_TRUE(desktop.alerts.empty());
    EXPECT_EQ(cell(0, TableRowsModel::statusColumn), QString::fromUtf8("⚠ kods var būt par mazu drošai skenēšanai"));
    EXPECT_EQ(cell(1, TableRowsModel::statusColumn), QString::fromUtf8("⚠ kods var būt par mazu drošai skenēšanai"));
    EXPECT_FALSE(model().data(model().index(1, 0), Qt::ForegroundRole).isValid()) << "a warning is not an error";
    // A row with a warning counts as made, so the summary says 2 codes and has no part about rows
    // left out.
    EXPECT_EQ(named<QLabel>("runSummary")->text(), QString::fromUtf8("Izveidoti 2 kodi, 1 lapa."));
}

// The PDF is written through a symlink, which stays; a FIFO is refused, never
// replaced, and a read-only file is kept.
TEST_F(TableWindowTest, APdfGoesThroughASymlinkAndNeverOverAFifo)
{
    open(planted("galdi.csv", "kind,text\ntext,Galds 1\n"));
    chooseSheets();
    const QString real = dir.filePath(QStringLiteral("īstais.pdf"));
    // Old content, so that the check for "%PDF-" below shows that the link's target was really
    // rewritten.
    put(real, "vecs");
    const QString link = dir.filePath(QStringLiteral("saite.pdf"));
    ASSERT_TRUE(QFile::link(real, link));
    desktop.answer = link;
    runAndWait();
    ASSERT_TRUE(desktop.alerts.empty()) << desktop.alerts[0].message.toStdString();
    // Writing a new file and renaming it over the link's name would leave a plain file here and
    // the old content in the target. The two checks together rule that out.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(contentsOf(real).startsWith("%PDF-"));

    const QString fifo = dir.filePath(QStringLiteral("rinda.pdf"));
    // Opening a FIFO for writing normally blocks until someone reads from it, and nobody does
    // here, so a run that tried it would end in the timeout of runAndWait().
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    desktop.answer = fifo;
    runAndWait();
    ASSERT_EQ(desktop.alerts.size(), 1u);
    // Three questions are needed: the path still exists, it has not become a regular file, and it
    // has not become a link.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile() && !QFileInfo(fifo).isSymLink());

    // A file made read-only is the user saying to keep it, as root too.
    const QString kept = dir.filePath(QStringLiteral("tikai-lasāms.pdf"));
    put(kept, "vecs");
    // Root may write to a file whatever its mode, so a failed open cannot be relied on to protect
    // it; the refusal has to come from the permission bits.
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    desktop.answer = kept;
    runAndWait();
    // The alerts are not cleared between the parts of this test, so this is the FIFO's alert and
    // then the one for the read-only file, at index 1.
    ASSERT_EQ(desktop.alerts.size(), 2u);
    EXPECT_NE(desktop.alerts[1].message.toStdString().find("fails ir tikai lasāms"), std::string::npos)
        << desktop.alerts[1].message.toStdString();
    EXPECT_EQ(contentsOf(kept), "vecs");
}

// "Printerī": the print dialog picks the printer, the pages are made as a
// PDF in a private folder, handed over whole, and then removed.
TEST_F(TableWindowTest, SheetsGoStraightToTheChosenPrinter)
{
    open(planted("galdi.csv", MIXED_CSV));
    chooseSheets();
    named<QRadioButton>("toPrinterButton")->click();
    desktop.printerAnswer = std::nullopt; // the print dialog's Cancel
    named<QPushButton>("createButton")->click();
    // No wait is needed: the fake answers at once, and after a cancelled dialog no work may have
    // been started.
    EXPECT_FALSE(window.isBusy());
    EXPECT_TRUE(desktop.printedPdfs.empty());

    desktop.printerAnswer = PrinterChoice{QStringLiteral("Birojs"), 2};
    int printed = 0;
    // Waits for printingFinished and not runFinished, because the checks below are about what
    // reached the printer, not just about pages being made.
    QObject::connect(&window, &TableWindow::printingFinished, [&printed] { ++printed; });
    named<QPushButton>("createButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&printed] { return printed > 0; }, 30000)) << "nothing was printed";
    ASSERT_TRUE(desktop.alerts.empty()) << desktop.alerts[0].message.toStdString();
    ASSERT_EQ(desktop.printedPdfs.size(), 1u);
    const auto& sent = desktop.printedPdfs[0];
    EXPECT_EQ(sent.printer, QStringLiteral("Birojs"));
    EXPECT_EQ(sent.copies, 2);
    EXPECT_EQ(sent.title, QStringLiteral("galdi"));
    EXPECT_TRUE(sent.bytes.startsWith("%PDF-"));
    // A PDF ends with the %%EOF marker, perhaps followed by a line break, which trimmed() removes.
    // Finding it at the end shows that the bytes were read after the file was complete.
    EXPECT_TRUE(sent.bytes.trimmed().endsWith("%%EOF")) << "a PDF cut short was printed";
    EXPECT_TRUE(desktop.saveRequests.empty());
    const std::optional<QString> privateFolder = privateTempDir();
    ASSERT_TRUE(privateFolder.has_value());
    // The PDF made for printing must be gone once it has been handed over.
    EXPECT_FALSE(QFileInfo::exists(QDir(*privateFolder).filePath(QStringLiteral("kodi-drukai.pdf"))));
    EXPECT_EQ(named<QLabel>("runSummary")->text(),
              QString::fromUtf8("Izveidoti 4 kodi, 1 lapa; 2 rindas ar kļūdām izlaistas. Nosūtīts printerim „Birojs”."));
    EXPECT_FALSE(named<QPushButton>("openPdfButton")->isVisible());

    // A printer that refuses the pages: one alert with its reason.
    desktop.printFailure = QStringLiteral("Printeris „Birojs” nepieņēma lapas: nav papīra");
    named<QPushButton>("createButton")->click();
    // The counter already stands at 1 from the first print, so the second one is awaited as more
    // than 1.
    ASSERT_TRUE(QTest::qWaitFor([&printed] { return printed > 1; }, 30000));
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QStringLiteral("Neizdevās nodrukāt"));
}

// Builds a valid table with count rows after the header, each with its own number in the text. A
// count of 0 gives the header alone.
QByteArray manyRows(int count)
{
    QByteArray csv = "kind,text\n";
    for (int i = 1; i <= count; ++i) csv += "text,Rinda numur " + QByteArray::number(i) + "\n";
    return csv;
}

// The progress moves while the work runs; a cancel then stops it with no
// PDF at the chosen name, and no other file beside it.
TEST_F(TableWindowTest, CancellingASheetLeavesNoPdf)
{
    // Enough rows for the run to be still going when the cancel arrives.
    open(planted("daudz.csv", manyRows(4000)));
    chooseSheets();
    const QString pdf = dir.filePath(QStringLiteral("daudz.pdf"));
    desktop.answer = pdf;
    int finished = 0;
    QObject::connect(&window, &TableWindow::runFinished, [&finished] { ++finished; });
    named<QPushButton>("createButton")->click();
    // The click returns while the work is still to be done, so the window must be busy by now and
    // the progress bar must already have its range, one step for each row.
    ASSERT_TRUE(window.isBusy());
    auto* progress = named<QProgressBar>("tableProgress");
    EXPECT_EQ(progress->maximum(), 4000);
    // The cancel is sent only after some progress, so this tests stopping a run in the middle and
    // not one that has yet to begin.
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 20000)) << "no progress shown";
    EXPECT_FALSE(named<QPushButton>("createButton")->isEnabled());
    auto* cancel = named<QPushButton>("cancelRunButton");
    ASSERT_TRUE(cancel->isEnabled());
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished > 0; }, 20000));
    // Shows that the cancel was what ended the run; had all 4000 rows been done, the missing PDF
    // would mean something else.
    EXPECT_LT(progress->value(), 4000) << "the run ended before the cancel";
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Only the planted table may remain. Hidden files are listed as well, so an unfinished
    // temporary file would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("daudz.csv")});
    EXPECT_TRUE(named<QLabel>("runSummary")->text().startsWith(QStringLiteral("Atcelts.")));
    EXPECT_FALSE(named<QPushButton>("openPdfButton")->isVisible());
    EXPECT_TRUE(desktop.alerts.empty());
}

TEST_F(TableWindowTest, CancellingFilesLeavesOnlyWholeFiles)
{
    open(planted("daudz.csv", manyRows(3000)));
    const QString folder = dir.filePath(QStringLiteral("kodi"));
    ASSERT_TRUE(QDir().mkpath(folder));
    desktop.folderAnswer = folder;
    int finished = 0;
    QObject::connect(&window, &TableWindow::runFinished, [&finished] { ++finished; });
    named<QPushButton>("createButton")->click();
    auto* progress = named<QProgressBar>("tableProgress");
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 20000));
    named<QPushButton>("cancelRunButton")->click();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished > 0; }, 20000));
    const QStringList made = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Unlike a cancelled PDF, the files finished before the cancel stay, and progress above 0
    // means there is at least one.
    EXPECT_GT(made.size(), 0);
    EXPECT_LT(made.size(), 3000);
    for (const QString& name : made) {
        const QImage image(QDir(folder).filePath(name));
        // Loading decodes the image, and a file that cannot be decoded gives a null QImage.
        ASSERT_FALSE(image.isNull()) << name.toStdString() << " is not a whole PNG";
    }
}

TEST_F(TableWindowTest, OffersLabelProductsOnlyWhenTheDatabaseIsThere)
{
    chooseSheets();
    auto* layout = named<QComboBox>("tableLayoutPicker");
    // The note belongs to the sheet options, so sheets are chosen first. It is awaited because the
    // search for label products may end after the window is shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return named<QLabel>("noLabelProductsNote")->isVisible(); }, 5000));
    EXPECT_EQ(layout->count(), 1); // the grid alone

    TableWindow withLabels(desktop, FIXTURE_TEMPLATES);
    withLabels.show();
    // Searched for directly, because named() looks in the fixture's own window and would find the
    // picker there.
    auto* products = withLabels.findChild<QComboBox*>(QStringLiteral("tableLayoutPicker"));
    ASSERT_TRUE(QTest::qWaitFor([products] { return products->count() > 1; }, 10000));
    EXPECT_EQ(products->itemText(0), QStringLiteral("Režģis"));
    // findText() returns -1 when no entry matches.
    EXPECT_NE(products->findText(QStringLiteral("Avery L7160 — Address labels")), -1);
    withLabels.findChild<QRadioButton*>(QStringLiteral("toSheetsButton"))->click();
    EXPECT_FALSE(withLabels.findChild<QLabel*>(QStringLiteral("noLabelProductsNote"))->isVisible());
}

TEST_F(TableWindowTest, EveryControlHasALatvianAccessibleName)
{
    chooseSheets();
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    int controls = 0;
    for (QWidget* widget : widgets) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QTableView*>(widget) ||
                             qobject_cast<QProgressBar*>(widget);
        // The parts Qt builds inside a table, a list or a spin box are named by their owner.
        const bool part = qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) != nullptr ||
                          qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
        if (!control || part) continue;
        ++controls;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className() << " "
                                                         << widget->objectName().toStdString();
    }
    // A lower bound, so that the test cannot pass by finding hardly any controls to check.
    EXPECT_GE(controls, 12);
}

// A table longer than the window shows still has every row checked and counted.
TEST(TablePreview, ShowsTheFirstRowsAndCountsThemAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("garš.csv"));
    // MAX_SHOWN_ROWS + 2 good rows and the bad one below make a total of MAX_SHOWN_ROWS + 3, three
    // more than the preview keeps.
    QByteArray csv = manyRows(static_cast<int>(MAX_SHOWN_ROWS) + 2);
    csv += "text,\n"; // the last row is in error, past what is shown
    put(path, csv);
    const auto read = previewTable(path.toStdString(), {});
    // Checked first, because std::get throws when the variant holds its other alternative, and the
    // test would then end without a clear message.
    ASSERT_TRUE(std::holds_alternative<TablePreview>(read));
    const TablePreview& preview = std::get<TablePreview>(read);
    EXPECT_EQ(preview.rows.size(), MAX_SHOWN_ROWS);
    EXPECT_EQ(preview.total, MAX_SHOWN_ROWS + 3);
    EXPECT_EQ(preview.errors, 1u);
}

TEST(TableSummary, CountsAgreeWithTheirWords)
{
    struct Case {
        std::size_t codes;
        int pages;
        std::size_t failed;
        TableJob::Output output;
        const char* text;
    };
    // Latvian words follow the end of the number: 1 and 21 take the singular, 2 and 22 the plural,
    // and 0, 10 and 11 the genitive plural. The three counts in a sentence are independent, so the
    // cases mix the forms.
    const Case cases[] = {
        {1, 1, 0, TableJob::Output::pdf, "Izveidots 1 kods, 1 lapa."},
        {21, 2, 1, TableJob::Output::pdf, "Izveidots 21 kods, 2 lapas; 1 rinda ar kļūdu izlaista."},
        {10, 11, 2, TableJob::Output::pdf, "Izveidots 10 kodu, 11 lapu; 2 rindas ar kļūdām izlaistas."},
        {0, 1, 11, TableJob::Output::pdf, "Izveidots 0 kodu, 1 lapa; 11 rindu ar kļūdām izlaista."},
        {22, 0, 0, TableJob::Output::folder, "Izveidoti 22 kodi."}, // files have no pages
    };
    for (const Case& c : cases) {
        TableJobResult result;
        result.codes = c.codes;
        result.pages = c.pages;
        result.failed = c.failed;
        EXPECT_EQ(runSummary(result, c.output), c.text);
    }
    EXPECT_EQ(rowErrorsText(1), "1 rinda ar kļūdu");
    // 111 ends in 1 but also in 11, so it takes the form of 11 and not that of 21.
    EXPECT_EQ(rowErrorsText(111), "111 rindu ar kļūdām");
}

} // namespace
} // namespace kvikods
