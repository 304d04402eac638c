// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening a code from an image: a drop, a paste and the open dialog each fill
// the form of the code's kind, choose its level and generate it; an image
// without a code only shows the error line, and a bad file gets the alert.

#include "widget_driver.h"

#include "code_images_for_ui.h"
#include "png_claiming.h"
#include "qr_reader.h"
#include "test_files.h"
#include "ui/code_opener.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods::test {
namespace {

// Hands images to the window by drop, clipboard and file dialog, waits for the background read,
// then compares the form state, the alerts and the redrawn code. The fixture fills the text form
// and the caption and leaves the coordinates form open, so a test can tell what opening changed
// and what it left alone. Code images with a chosen payload and level are planted in a temporary
// folder or put on the fake desktop's clipboard. A read ends asynchronously, so its result may be
// checked only after waitForRead(). The last tests cover FIFOs, overlapping reads and a read that
// outlives its window.
const std::string WIFI_PAYLOAD = "WIFI:T:WEP;S:Kafejnīca Ūdens;P:ļoti\\;slepena;;";

class OpenCodeTest : public ContentViewTest {
protected:
    // Filled before every test: fields of other kinds and the caption must survive.
    OpenCodeTest()
    {
        click("kindButton_text");
        type("plainTextEdit", QStringLiteral("vecs teksts"));
        // The box starts unticked, so this one click turns the caption on, as
        // expectOtherFieldsKept() expects.
        click("showLabelCheckBox");
        type("labelTextOverrideField", QStringLiteral("Mans paraksts"));
        // No code image in these tests holds coordinates, so a kind that is still geo afterwards
        // means that no form was opened.
        click("kindButton_geo");
    }

    QString planted(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        put(path, bytes);
        return path;
    }
    // The name is fixed, so two calls in one test would use the same path; plant the second image
    // under another name.
    QString codeFile(const std::string& payload, Correction level)
    {
        return planted("kods.png", pngOf(codeImage(payload, level)));
    }

    // Waits until every background read has ended and been shown; fails
    // after a generous bound.
    void waitForRead()
    {
        QDeadlineTimer bound(20000);
        while (view.isReadingImage() && !bound.hasExpired()) {
            // qWait runs the event loop, which lets the finished read reach the window. A plain
            // sleep would hold that delivery back until the bound ran out.
            QTest::qWait(5);
        }
        // A fatal failure inside a helper ends only the helper; the calling test still goes on to
        // its own checks.
        ASSERT_FALSE(view.isReadingImage()) << "the read never finished";
    }

    // A drag onto `target` and, if taken, the drop; false when the window refused it.
    static bool drop(QWidget* target, const QMimeData& data)
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        // Copy and move are both offered, so the check on the drop action below shows which of
        // them the window picks.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the verdict can be read from the event on the next
        // line.
        QApplication::sendEvent(target, &enter);
        // Qt sends no drop to a target that refused the drag, so the helper stops here as well.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_EQ(dropped.dropAction(), Qt::CopyAction); // the user's file is never moved
        return dropped.isAccepted();
    }

    // The caller owns the data. In `drop(target, *fileUrl(path))` the temporary lives until the
    // whole call has returned, which both events need because they keep only a pointer to it.
    static std::unique_ptr<QMimeData> fileUrl(const QString& path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        data->setText(path); // file managers offer the path as text too
        return data;
    }

    // What opening must not touch.
    void expectOtherFieldsKept()
    {
        const FormState& state = view.formState();
        EXPECT_EQ(state.plainText, "vecs teksts");
        EXPECT_TRUE(state.showLabel);
        EXPECT_EQ(state.labelTextOverride, "Mans paraksts");
    }

    // Generated at once: the shown code is the form's payload again.
    void expectGenerated()
    {
        const FormState& state = view.formState();
        // The streamed text is evaluated only when the check fails, and errorText then holds a
        // value, so the dereference is valid.
        EXPECT_FALSE(state.errorText.has_value()) << *state.errorText;
        // Must be fatal, since the image is dereferenced below.
        ASSERT_TRUE(view.qrImage().has_value());
        EXPECT_FALSE(state.lastPayloadPreview.empty());
        // Reading the drawn picture back shows that it carries the payload in the state, not
        // merely that some picture exists.
        EXPECT_EQ(readQRCode(*view.qrImage()), std::optional<std::string>(state.lastPayloadPreview));
    }

    // GoogleTest builds a new fixture for each test, so each gets an empty folder, which is
    // removed with its files at the end.
    QTemporaryDir dir;
};

TEST_F(OpenCodeTest, FileDroppedOnATextFieldOpensItsWifiForm)
{
    auto* ssid = named<QLineEdit>(view, "ssidField");
    click("kindButton_wifi");
    ASSERT_TRUE(drop(ssid, *fileUrl(codeFile(WIFI_PAYLOAD, Correction::H))));
    // Checked before the wait, because a text field's ordinary drop inserts the path at once:
    // fileUrl() offers it as text too.
    EXPECT_TRUE(ssid->text().isEmpty()) << "the file's path was typed in";
    waitForRead();

    const FormState& state = view.formState();
    EXPECT_EQ(state.currentKind, QRKind::wifi);
    EXPECT_EQ(state.ssid, "Kafejnīca Ūdens");
    // The payload escapes the semicolon with a backslash. Opening has to remove the backslash and
    // must not end the password at that semicolon.
    EXPECT_EQ(state.password, "ļoti;slepena");
    EXPECT_EQ(state.currentSecurity, Security::WEP);
    // The form starts at Q, so H can only have come from the image.
    EXPECT_EQ(state.correctionLevel, Correction::H);
    EXPECT_EQ(ssid->text(), QString::fromUtf8("Kafejnīca Ūdens"));
    expectOtherFieldsKept();
    expectGenerated();
}

// A ".csv" opens the window "Kodi no tabulas" anywhere but on a text field,
// where it stays the text field's drop; the main form is left as it was.
TEST_F(OpenCodeTest, TableDroppedOffTextFieldsOpensTheTableWindow)
{
    // The suffix is in capitals, so the window has to recognise a table whatever the letter case.
    const QString table = dir.filePath(QStringLiteral("galdi.CSV"));
    test::put(table, "kind,text\ntext,Galds 1\n");
    auto* ssid = named<QLineEdit>(view, "ssidField");
    click("kindButton_wifi");
    // The drop's result is left unchecked; what counts is that no table window appears.
    drop(ssid, *fileUrl(table));
    EXPECT_EQ(view.tableWindow(), nullptr) << "a drop on a text field opened the table";

    ASSERT_TRUE(drop(widget("previewPane"), *fileUrl(table)));
    TableWindow* window = view.tableWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->tablePath(), table);
    EXPECT_FALSE(view.isReadingImage());
    expectOtherFieldsKept();
    // The drop already named the file, so the dialog that asks for a table must not have been
    // shown.
    EXPECT_EQ(desktop.tableRequests, 0);

    // The menu's "Kodi no tabulas…" brings the same window back with its table.
    window->hide();
    view.openTableWindow();
    // The same pointer shows that hiding the window neither destroyed it nor made the menu build
    // another. As it already has its table, the dialog count stays at 0.
    EXPECT_EQ(view.tableWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(desktop.tableRequests, 0);
}

TEST_F(OpenCodeTest, TableMenuItemAsksForATableFirst)
{
    const QString table = dir.filePath(QStringLiteral("numuri.csv"));
    test::put(table, "kind,text\ntext,Numurs 7\n");
    // The fake desktop's answer to the dialog. No table window exists yet in this test, so opening
    // it has to ask once.
    desktop.tableToOpen = table;
    view.openTableWindow();
    EXPECT_EQ(desktop.tableRequests, 1);
    ASSERT_NE(view.tableWindow(), nullptr);
    EXPECT_EQ(view.tableWindow()->tablePath(), table);
}

TEST_F(OpenCodeTest, ImageDataDroppedOnThePreviewOpensIt)
{
    QMimeData data;
    // No file is involved: the PNG bytes travel inside the drag data under their MIME type.
    data.setData(QStringLiteral("image/png"), pngOf(codeImage("https://www.lu.lv/studijas", Correction::L)));
    ASSERT_TRUE(drop(widget("previewPane"), data));
    waitForRead();

    EXPECT_EQ(view.formState().currentKind, QRKind::url);
    EXPECT_EQ(view.formState().urlString, "https://www.lu.lv/studijas");
    EXPECT_EQ(view.formState().correctionLevel, Correction::L);
    expectOtherFieldsKept();
    expectGenerated();
}

struct PasteCase {
    const char* name;
    // Puts one form of the same code into the clipboard data. A case uses either the planted file
    // or the image and leaves the other parameter unnamed.
    std::function<void(QMimeData&, const QString& file, const QImage& image)> fill;
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class PasteTest : public OpenCodeTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, ClipboardImageOpensItsForm)
{
    const QImage image = codeImage("tel:+37120000000", Correction::M);
    // Starts from empty data, so the format the case sets is the only one the window can choose.
    desktop.clipboard->clear();
    GetParam().fill(*desktop.clipboard, planted("zvans.png", pngOf(image)), image);
    // True says only that an image source was found; the code arrives later, hence the wait.
    ASSERT_TRUE(view.pasteImage());
    waitForRead();

    EXPECT_EQ(view.formState().currentKind, QRKind::telSms);
    // The scheme of the payload picks the mode and is then dropped, while the number keeps its
    // plus sign.
    EXPECT_EQ(view.formState().currentPhoneMode, PhoneMode::tel);
    EXPECT_EQ(view.formState().phoneNumber, "+37120000000");
    EXPECT_EQ(view.formState().correctionLevel, Correction::M);
    expectOtherFieldsKept();
    expectGenerated();
}

// The same picture as a decoded image, as encoded PNG bytes and as the URL of a copied file must
// end in the same form.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, PasteTest,
    ::testing::Values(PasteCase{"image", [](QMimeData& d, const QString&, const QImage& i) { d.setImageData(i); }},
                      PasteCase{"png_bytes",
                                [](QMimeData& d, const QString&, const QImage& i) {
                                    d.setData(QStringLiteral("image/png"), pngOf(i));
                                }},
                      PasteCase{"copied_file",
                                [](QMimeData& d, const QString& file, const QImage&) {
                                    d.setUrls({QUrl::fromLocalFile(file)});
                                }}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST_F(OpenCodeTest, OfTwoCodesTheLargestFillsTheForm)
{
    QImage screen(1200, 700, QImage::Format_RGB32);
    screen.fill(QColor(240, 240, 240));
    QPainter painter(&screen);
    // The small code is drawn first and lies higher and further left, so taking the first or
    // topmost code would fill the form with the wrong one.
    painter.drawImage(40, 40, codeImage("mazais", Correction::L).scaled(200, 200));
    painter.drawImage(400, 60, codeImage("https://lielais.lv", Correction::Q));
    // Painting has to end before the image is handed to the clipboard data.
    painter.end();
    desktop.clipboard->setImageData(screen);
    ASSERT_TRUE(view.pasteImage());
    waitForRead();
    EXPECT_EQ(view.formState().urlString, "https://lielais.lv");
    EXPECT_EQ(view.formState().correctionLevel, Correction::Q);
}

TEST_F(OpenCodeTest, PasteWithoutAnImageDoesNothing)
{
    desktop.clipboard->setText(QStringLiteral("tikai teksts"));
    // The refusal is quiet: it returns false, starts no read and leaves the error line empty.
    EXPECT_FALSE(view.pasteImage());
    EXPECT_FALSE(view.isReadingImage());
    EXPECT_EQ(view.formState().currentKind, QRKind::geo);
    EXPECT_FALSE(view.formState().errorText.has_value());
}

TEST_F(OpenCodeTest, ChosenFileOpensAsTextWithTheExactBytes)
{
    desktop.imageToOpen = codeFile(LATVIAN_TEXT, Correction::Q);
    view.openImageFile();
    waitForRead();

    EXPECT_EQ(desktop.openRequests, 1);
    EXPECT_EQ(view.formState().currentKind, QRKind::text);
    // Compared as std::string, byte for byte, so trimming or normalising the text on the way would
    // fail here.
    EXPECT_EQ(view.formState().plainText, LATVIAN_TEXT);
    EXPECT_EQ(view.formState().correctionLevel, Correction::Q);
    // This code fills plainText itself, so expectOtherFieldsKept() cannot be used and the caption
    // is checked directly.
    EXPECT_EQ(view.formState().labelTextOverride, "Mans paraksts");
    expectGenerated();
}

TEST_F(OpenCodeTest, CancelledDialogReadsNothing)
{
    // imageToOpen is left unset, which the fake desktop treats as a cancelled dialog.
    view.openImageFile();
    EXPECT_EQ(desktop.openRequests, 1);
    EXPECT_FALSE(view.isReadingImage());
    EXPECT_EQ(view.formState().currentKind, QRKind::geo);
}

TEST_F(OpenCodeTest, ImageWithoutACodeOnlyShowsTheErrorLine)
{
    type("latitudeField", QStringLiteral("56.95"));
    generate();
    const std::string payloadBefore = view.formState().lastPayloadPreview;
    // Only the latitude is typed, so the test does not assume that generating gave a picture. It
    // records the outcome and later requires the same one.
    const bool hadImage = view.qrImage().has_value();
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    desktop.imageToOpen = planted("balts.png", pngOf(blank));
    view.openImageFile();
    waitForRead();

    const FormState& state = view.formState();
    EXPECT_EQ(state.errorText, std::optional<std::string>(NO_CODE_MESSAGE));
    EXPECT_TRUE(shown("errorLine"));
    EXPECT_EQ(state.currentKind, QRKind::geo);
    EXPECT_EQ(state.latitude, "56.95");
    EXPECT_EQ(state.correctionLevel, Correction::Q);
    EXPECT_EQ(state.lastPayloadPreview, payloadBefore);
    EXPECT_EQ(view.qrImage().has_value(), hadImage);
    expectOtherFieldsKept();
    // The file was readable and merely holds no code, so the error line tells it. The alert is for
    // files that cannot be opened, as in BadFileTest.
    EXPECT_TRUE(desktop.alerts.empty());
}

struct BadFileCase {
    const char* name;
    std::function<QByteArray()> bytes; // nothing planted when null
    const char* message;               // the alert's text; null: the decoder's own, whatever it is
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class BadFileTest : public OpenCodeTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, GetsTheAlertAndLeavesTheForm)
{
    // An empty std::function tests as false; the path then names a file that was never written.
    desktop.imageToOpen = GetParam().bytes ? planted("fails.png", GetParam().bytes())
                                           : dir.filePath(QStringLiteral("nav.png"));
    view.openImageFile();
    waitForRead();

    // Must be fatal, because the checks below index the first alert.
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QString::fromUtf8(OPEN_FAILED_TITLE));
    // The decoder's wording is not fixed by this test, so it only has to be non-empty.
    if (GetParam().message == nullptr) {
        EXPECT_FALSE(desktop.alerts[0].message.isEmpty());
    } else {
        EXPECT_EQ(desktop.alerts[0].message, QString::fromUtf8(GetParam().message));
    }
    EXPECT_FALSE(view.formState().errorText.has_value());
    EXPECT_EQ(view.formState().currentKind, QRKind::geo);
    expectOtherFieldsKept();
}

// The "bomb" case claims 50000 x 50000 pixels, which is 2.5 billion, or about 10 GB at four bytes
// each. It must end in the size message.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    // A missing file is told in the command line's words, not the C library's English.
    ::testing::Values(BadFileCase{"missing", nullptr, "nav tādas mapes vai faila"},
                      BadFileCase{"text_named_png", [] { return QByteArray("Šis nav attēls."); }, nullptr},
                      BadFileCase{"bomb", [] { return pngClaiming(50000, 50000); }, TOO_LARGE_MESSAGE}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(OpenCodeTest, PlainTextDropOnAFieldStillInsertsTheText)
{
    click("kindButton_wifi");
    auto* ssid = named<QLineEdit>(view, "ssidField");
    QMimeData text;
    text.setText(QStringLiteral("Tīkls"));
    // The data holds neither a file nor an image, so the field's normal text drop has to keep
    // working.
    ASSERT_TRUE(drop(ssid, text));
    EXPECT_FALSE(view.isReadingImage());
    EXPECT_EQ(ssid->text(), QString::fromUtf8("Tīkls"));
}

TEST_F(OpenCodeTest, FileThatIsNoImageIsLeftToTheTextFieldAndRefusedElsewhere)
{
    click("kindButton_wifi");
    const QString notes = planted("piezīmes.txt", "Tīkla parole ir uz līmlapiņas.");
    // The preview has no use for a text file's path, while the text field below accepts it as
    // plain text.
    EXPECT_FALSE(drop(widget("previewPane"), *fileUrl(notes)));
    auto* ssid = named<QLineEdit>(view, "ssidField");
    ASSERT_TRUE(drop(ssid, *fileUrl(notes)));
    EXPECT_EQ(ssid->text(), notes); // the path as text, as before
    EXPECT_FALSE(view.isReadingImage());

    desktop.clipboard->setUrls({QUrl::fromLocalFile(notes)});
    EXPECT_FALSE(view.pasteImage());
    EXPECT_TRUE(desktop.alerts.empty());
}

TEST_F(OpenCodeTest, ImageFileWithoutASuffixIsKnownByItsBytes)
{
    // Without a suffix the name says nothing, so the window has to look at the content to accept
    // the drag.
    ASSERT_TRUE(drop(widget("previewPane"), *fileUrl(planted("IMG_0001", pngOf(codeImage(LATVIAN_TEXT, Correction::L))))));
    waitForRead();
    EXPECT_EQ(view.formState().plainText, LATVIAN_TEXT);
    expectGenerated();
}

TEST_F(OpenCodeTest, OnlyTheNewestOfTwoReadsFillsTheForm)
{
    // Attached before the first read starts, so no finished signal can be missed.
    QSignalSpy shown(&view, &ContentView::imageReadFinished);
    // The first is a large photo-like image that takes longer to read.
    view.openImage(ImageFile{planted("liels.png", pngOf(largeBusyImage("vecais teksts")))});
    // Starts while the first read is still under way and makes that one outdated.
    view.openImage(ImageFile{codeFile("jaunais teksts", Correction::H)});
    EXPECT_EQ(view.cursor().shape(), Qt::BusyCursor);
    waitForRead();
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    // Two reads but one signal: the outdated result is dropped without being announced, whichever
    // read ends first.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(view.formState().plainText, "jaunais teksts");
    EXPECT_EQ(view.formState().correctionLevel, Correction::H);
}

TEST_F(OpenCodeTest, TextInAnotherCharacterSetOpensAsThePhoneShowsIt)
{
    // zint's ISO-8859-13 (ECI 15) code: the form holds the decoded words, and
    // the new code says them in UTF-8.
    view.openImage(ImageFile{QStringLiteral(KVIKODS_READ_FIXTURES "/text-eci15.png")});
    waitForRead();
    EXPECT_EQ(view.formState().currentKind, QRKind::text);
    EXPECT_EQ(view.formState().plainText, "Bērziņš Jānis");
    expectGenerated();
    EXPECT_EQ(view.formState().lastPayloadPreview, "Bērziņš Jānis");
}

// A FIFO, as a hostile drop or clipboard can name one. Whether it holds an
// image is decided on every drag move and paste, on the main thread, so the
// decision must not open it for reading. Here it runs on a worker under a
// bound, and a blocked open is let go by opening the FIFO's other end.
class FifoTest : public OpenCodeTest {
protected:
    QString fifo(const char* name)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        // Mode 0600 lets the owner read and write, so an open for reading waits for a writer
        // instead of failing on permissions.
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    // Runs the decision on another thread and returns its answer. After ten seconds it records a
    // failure and opens the writing end; without that, get() would wait forever on the blocked
    // thread.
    template <class Decide>
    auto withinBound(const QString& path, Decide decide)
    {
        // launch::async forces a real thread. The default policy may defer the call, which would
        // then run, and block, inside get() on this thread.
        auto decision = std::async(std::launch::async, decide);
        if (decision.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "deciding about a FIFO blocked";
            letGo(path);
        }
        return decision.get();
    }

    static void letGo(const QString& path)
    {
        // O_NONBLOCK makes this open fail at once when no reader is there, so letGo() itself
        // cannot hang and a negative result is ignored. A reader that was waiting is released and,
        // after the close, meets end of file.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    }
};

TEST_F(FifoTest, WithoutAnImageSuffixItIsNoImageForADragOrAPaste)
{
    const QString path = fifo("rinda");
    const auto data = fileUrl(path);
    // Capturing by reference is sound because withinBound() collects the result before it returns,
    // so the data outlives the worker's use of it.
    EXPECT_FALSE(withinBound(path, [&] { return holdsImage(*data); }));
    EXPECT_FALSE(withinBound(path, [&] { return imageSourceFrom(*data).has_value(); }));
}

TEST_F(FifoTest, WithAnImageSuffixTheReadEndsInTheAlert)
{
    // Here the FIFO gets as far as the background read, which has to refuse it rather than wait
    // for a writer.
    desktop.imageToOpen = fifo("rinda.png");
    view.openImageFile();
    // Half the bound of waitForRead(), so a stuck read can be released first and the later wait
    // can still succeed.
    QDeadlineTimer bound(10000);
    while (view.isReadingImage() && !bound.hasExpired()) {
        QTest::qWait(5);
    }
    if (view.isReadingImage()) letGo(*desktop.imageToOpen);
    waitForRead();
    ASSERT_EQ(desktop.alerts.size(), 1u);
    EXPECT_EQ(desktop.alerts[0].title, QString::fromUtf8(OPEN_FAILED_TITLE));
    EXPECT_EQ(desktop.alerts[0].message, QString::fromUtf8("tas nav parasts fails"));
}

TEST_F(OpenCodeTest, AReadInProgressIsNotOneThatQuittingWaitsFor)
{
    // Quitting waits for the global thread pool; reads must run elsewhere.
    view.openImage(ImageFile{planted("liels.png", pngOf(largeBusyImage("teksts")))});
    // The pool count below proves something only while a read is running, hence the large image
    // and the fatal check.
    ASSERT_TRUE(view.isReadingImage());
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    // Lets the read end before the fixture removes the window and the folder.
    waitForRead();
}

TEST(OpenCodeLifetime, AReadThatOutlivesItsWindowIsDropped)
{
    // Declared before the window, which uses it by reference, and still needed after the window is
    // gone to look for alerts.
    FakeDesktopServices desktop;
    auto view = std::make_unique<ContentView>(desktop);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liels.png"));
    put(path, pngOf(largeBusyImage("Kvikods")));
    view->openImage(ImageFile{path});
    // Destroys the window while the large image may still be being read, so the result has nowhere
    // to go.
    view.reset();
    ASSERT_TRUE(waitForReadsToEnd(-1));
    // Delivers anything the finished read has queued for this thread; a late alert would appear
    // here, before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(desktop.alerts.empty());
}

} // namespace
} // namespace kvikods::test
