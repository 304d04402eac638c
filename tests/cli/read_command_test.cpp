// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// `kvikods-cli read`: codes made by the program itself come back exactly, as
// payloads or as the form each opens in; files without a code are reported.

#include "cli_runner.h"
#include "cli/json_text.h"
#include "png_claiming.h"
#include "test_files.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kvikods {
namespace {

using test::runCli;

// Runs the read subcommand as a child process and compares its exit code, standard output and
// standard error with what is expected. In the fixture's tests, make() first has the same program
// write codes into a temporary folder, and the payload it returns is often the text that read must
// print. Other tests build awkward input by hand there: blank, damaged or mislabelled images, a
// FIFO, a name that is not UTF-8. Code 0 stands for a run in which each image gave a code, 1 for
// one in which some file did not, and 2 for wrong usage.
class ReadCommand : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test writes to a folder that was
    // not created.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The name is taken as UTF-8, so a name with other bytes cannot be built through this helper.
    std::string path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }

    // Makes a code with the program's own subcommand, and gives its payload.
    std::string make(std::vector<std::string> args, const char* file)
    {
        // Copied before -o is added, so that one run prints the payload and the other writes the
        // image from the same options.
        std::vector<std::string> payloadArgs = args;
        payloadArgs.push_back("--payload");
        const auto payload = runCli(payloadArgs);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_EQ(payload.exitCode, 0) << payload.err;
        args.insert(args.end(), {"-o", path(file)});
        const auto written = runCli(args);
        EXPECT_EQ(written.exitCode, 0) << written.err;
        // If the run printed nothing, size() - 1 wraps to the largest value and substr still gives
        // an empty string, so a failed run ends in the expectation above and not in an exception.
        return payload.out.substr(0, payload.out.size() - 1); // without --payload's line end
    }

    QTemporaryDir folder;
};

TEST_F(ReadCommand, PrintsEachPayloadExactlyInTheOrderOfTheFiles)
{
    // A vCard has CR LF inside; a Latvian SSID and an escaped ";" must come back byte for byte.
    const std::string wifi = make({"wifi", "--ssid", "Kafejnīca", "--password", "a;b", "--level", "H"}, "wifi.png");
    const std::string card = make({"contact", "--first-name", "Anna", "--last-name", "Bērziņa", "--phone", "+371 2000"},
                                  "card.svg");
    const std::string sms = make({"sms", "--phone", "+37120000000", "--body", "Tiekamies 18:00 & ņem līdzi"},
                                 "sms.png");
    const auto run = runCli({"read", path("wifi.png"), path("card.svg"), path("sms.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The whole output is compared at once, since splitting it into lines would cut the vCard at
    // its own line ends.
    EXPECT_EQ(run.out, wifi + "\n" + card + "\n" + sms + "\n");
}

TEST_F(ReadCommand, JsonGivesTheKindTheFieldsUnderTheBatchColumnsTheLevelAndTheVersion)
{
    // The payloads from make() are dropped here: the expected JSON is spelled out below, so a
    // mistake shared by writer and reader would still show.
    make({"wifi", "--ssid", "Kafejnīca", "--password", "a;b", "--hidden", "--level", "H"}, "wifi.png");
    // The latitude is typed with a decimal comma and must come back with a point, both in the
    // field and in the payload.
    make({"geo", "--lat", "56,95", "--lon", "24.1", "--level", "L"}, "geo.png");
    const auto run = runCli({"read", "--json", path("wifi.png"), path("geo.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The password passes two layers of escaping: the field holds a;b, the payload holds a\;b, and
    // JSON doubles that backslash. The versions follow from length and level: the Wi-Fi payload is
    // 40 bytes, over the 34 that version 4 holds at level H, so it takes version 5, while the 14
    // bytes of the geo payload fit version 1 at level L.
    EXPECT_EQ(run.out,
              "{\"file\":\"" + path("wifi.png") +
                  "\",\"kind\":\"wifi\",\"fields\":{\"ssid\":\"Kafejnīca\",\"password\":\"a;b\",\"security\":\"WPA\","
                  "\"hidden\":true},\"level\":\"H\",\"version\":5,"
                  "\"payload\":\"WIFI:T:WPA;S:Kafejnīca;P:a\\\\;b;H:true;;;\"}\n"
                  "{\"file\":\"" + path("geo.png") +
                  "\",\"kind\":\"geo\",\"fields\":{\"lat\":\"56.95\",\"lon\":\"24.1\"},\"level\":\"L\",\"version\":1,"
                  "\"payload\":\"geo:56.95,24.1\"}\n");
}

TEST_F(ReadCommand, JsonEscapesLineBreaksAndQuotesOfATextCode)
{
    make({"text", "--text", "Viņš teica: \"labdien\"\nun aizgāja\t."}, "text.png");
    const auto run = runCli({"read", "--json", path("text.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Just the fields object is looked for, so this test does not depend on the level, the version
    // or the order of the other members.
    EXPECT_NE(run.out.find("\"fields\":{\"text\":\"Viņš teica: \\\"labdien\\\"\\nun aizgāja\\t.\"}"), std::string::npos)
        << run.out;
}

TEST(ReadCommandCharacterSets, TextThatIsNotUtf8IsDecodedInJsonAndPrintedAsItsBytesOtherwise)
{
    // Codes made with zint: Latin-1 by default, ISO-8859-13 by its ECI, Shift JIS in kanji mode.
    const struct {
        const char* file;
        // What the symbol carries, byte for byte. A hex escape runs on over following hex digits,
        // so in a new case a byte that is also a digit or a letter from a to f must be escaped too
        // when it comes after one.
        std::string bytes;
        std::string text;
        // The same bytes in base64: 43 61 66 E9 becomes Q2Fm for the first three and 6Q== for the
        // last.
        std::string base64;
        const char* level; // zint raises it where the symbol has room
    } cases[] = {
        {"text-latin1.png", "Caf\xe9", "Café", "Q2Fm6Q==", "H"},
        {"text-eci15.png", "B\xe7rzi\xf2\xf0 J\xe2nis", "Bērziņš Jānis", "Qudyemny8CBK4m5pcw==", "M"},
        {"text-kanji.png", "\x8a\xbf\x8e\x9a\x83\x65\x83\x58\x83\x67", "漢字テスト", "ir+OmoNlg1iDZw==", "Q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The slash is joined to the macro at compile time, so the macro has to expand to a string
        // literal.
        const std::string file = std::string(KVIKODS_READ_FIXTURES "/") + c.file;
        const auto plain = runCli({"read", file});
        EXPECT_EQ(plain.exitCode, 0) << plain.err;
        // Without --json nothing is converted, so this output is not valid UTF-8.
        EXPECT_EQ(plain.out, c.bytes + "\n");

        const auto json = runCli({"read", "--json", file});
        EXPECT_EQ(json.exitCode, 0) << json.err;
        // JSON cannot hold these bytes as a string, so in place of "payload" the object has the
        // decoded text and the exact bytes in base64.
        EXPECT_EQ(json.out, "{\"file\":\"" + file + "\",\"kind\":\"text\",\"fields\":{\"text\":\"" + c.text +
                                "\"},\"level\":\"" + c.level + "\",\"version\":1,\"text\":\"" + c.text +
                                "\",\"payload_base64\":\"" + c.base64 + "\"}\n");
    }
}

TEST(JsonText, Base64IsTheStandardOneWithPadding)
{
    // RFC 4648's own examples, and bytes that are not text.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    // The last case gives its length because the literal has a zero byte that would otherwise end
    // it: FF FE 00 splits into the six-bit values 63, 63, 56 and 0, which are //4A.
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(cli::base64(bytes), expected) << bytes;
    }
}

TEST_F(ReadCommand, PrintsEveryCodeOfAnImageLargestFirst)
{
    make({"text", "--text", "mazais"}, "small.png");
    make({"text", "--text", "lielais"}, "large.png");
    const QImage small(QString::fromStdString(path("small.png")));
    // Sized from the small image, so it is twice as large whatever its own size was. The default
    // scaling does not smooth, which keeps the module edges sharp.
    const QImage large = QImage(QString::fromStdString(path("large.png"))).scaled(small.size() * 2);
    QImage both(small.width() + large.width(), large.height(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the area below the small code is not drawn over.
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, small);
    // The large code stands to the right, so an order from left to right would print "mazais"
    // first and fail.
    painter.drawImage(small.width(), 0, large);
    // Painting has to be over before the image is saved, and the painter itself lives until the
    // end of the test.
    painter.end();
    ASSERT_TRUE(both.save(QString::fromStdString(path("both.png"))));

    const auto run = runCli({"read", path("both.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "lielais\nmazais\n");
}

TEST_F(ReadCommand, ReportsEachFileWithoutACodeAndStillPrintsTheOthers)
{
    make({"url", "--url", "kvikods.lv"}, "good.png");
    // Plain text under a .png name, so the extension alone must not decide that the file is an
    // image.
    test::put(QString::fromStdString(path("notes.png")), "ne attēls");
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(QString::fromStdString(path("blank.png"))));
    // 50000 × 50000 is 2500 megapixels, far above the 64 that the message below gives as the
    // limit.
    test::put(QString::fromStdString(path("bomb.png")), test::pngClaiming(50000, 50000));

    // The good file comes last, so its payload in the output shows that four failures before it
    // did not end the run.
    const auto run =
        runCli({"read", path("missing.png"), path("notes.png"), path("blank.png"), path("bomb.png"), path("good.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "https://kvikods.lv\n");
    EXPECT_NE(run.err.find("kvikods-cli: " + path("missing.png") + ": Neizdevās atvērt attēlu: nav tādas mapes vai faila\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvikods-cli: " + path("notes.png") + ": Neizdevās atvērt attēlu: Neatbalstīts attēla formāts"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvikods-cli: " + path("blank.png") + ": ❗ Attēlā netika atrasts QR kods.\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvikods-cli: " + path("bomb.png") +
                           ": Neizdevās atvērt attēlu: Attēls ir pārāk liels: tajā ir vairāk nekā 64 megapikseļi.\n"),
              std::string::npos)
        << run.err;
}

TEST_F(ReadCommand, StandardInputIsReadAsOneImage)
{
    const std::string url = make({"url", "--url", "kvikods.lv"}, "kods.png");
    const QByteArray png = test::contentsOf(QString::fromStdString(path("kods.png")));
    test::CliOptions options;
    options.input = png.toStdString();
    const auto run = runCli({"read", "-"}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, url + "\n");
}

TEST_F(ReadCommand, NameThatIsNotUtf8IsReadByItsBytes)
{
    const std::string text = make({"text", "--text", "Sveiki"}, "kods.png");
    // Put together from bytes, because path() would turn the lone E9 into a replacement character
    // and name another file.
    const std::string latin1 = QFile::encodeName(folder.path()).toStdString() + "/l\xe9.png";
    ASSERT_EQ(::rename(path("kods.png").c_str(), latin1.c_str()), 0);
    const auto run = runCli({"read", latin1});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, text + "\n");
}

TEST_F(ReadCommand, FifoIsRefusedAtOnce)
{
    const std::string fifo = path("rinda.png");
    // Nobody opens the other end for writing, so a plain open for reading would wait without end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Started without waiting, so that a read that blocks fails the test.
    const pid_t pid = test::startCli({"read", fifo});
    int status = 0;
    pid_t ended = 0;
    // At most 1000 waits of 10 ms, some ten seconds. With WNOHANG waitpid gives 0 while the child
    // runs and its pid once it has ended.
    for (int waited = 0; waited < 1000 && ended == 0; ++waited) {
        ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // Reached after the child is killed and reaped, so a failing test leaves no process
        // behind.
        FAIL() << "read of a FIFO blocked";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(ReadCommand, SvgAndDamagedFilesGetOnlyTheProgramsOwnWords)
{
    const std::string svgHead = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )";
    test::put(QString::fromStdString(path("teksts.svg")),
              QByteArray::fromStdString(svgHead + R"(width="100" height="100"><text x="9" y="50">Sveiki</text></svg>)"));
    // The image element points back at its own file, which must be refused like any other outside
    // content.
    test::put(QString::fromStdString(path("s.svg")),
              QByteArray::fromStdString(svgHead + R"(width="9" height="9"><image xlink:href="s.svg" width="9" height="9"/></svg>)"));
    make({"text", "--text", "Sveiki"}, "kods.png");
    QByteArray damaged = test::contentsOf(QString::fromStdString(path("kods.png")));
    // Four bytes for the chunk's type and two for the zlib header lead to the first byte after
    // that header.
    const qsizetype data = damaged.indexOf("IDAT") + 6; // inside the first data chunk
    // XOR with a value other than zero is sure to change the byte, and the chunk's checksum no
    // longer matches.
    damaged[data] = static_cast<char>(damaged[data] ^ 0x5a);
    test::put(QString::fromStdString(path("bojats.png")), damaged);
    // A JPEG whose first segment runs into filler: libjpeg would name the
    // marker it cannot parse.
    test::put(QString::fromStdString(path("bojats.jpg")),
              QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11) + QByteArray(3000, 'x'));

    // A PNG first, so that the SVG with text comes after a start for PNG alone.
    const auto run = runCli({"read", path("kods.png"), path("bojats.png"), path("bojats.jpg"), path("teksts.svg"),
                             path("s.svg")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Sveiki\n");
    // Compared whole, not searched, so a single extra line from an image library would fail the
    // test.
    EXPECT_EQ(run.err, "kvikods-cli: " + path("bojats.png") + ": Neizdevās atvērt attēlu: Fails nav attēls vai ir bojāts.\n"
                       "kvikods-cli: " + path("bojats.jpg") + ": Neizdevās atvērt attēlu: Fails nav attēls vai ir bojāts.\n"
                       "kvikods-cli: " + path("teksts.svg") + ": ❗ Attēlā netika atrasts QR kods.\n"
                       "kvikods-cli: " + path("s.svg") + ": Neizdevās atvērt attēlu: SVG attēls ņem saturu no cita faila vai attēla\n");
}

// PNG and JPEG are decoded by the program itself: Qt's start-up is most of
// a small read. Other formats still go through the Qt module.
TEST_F(ReadCommand, OnlyFormatsOtherThanPngAndJpegLoadQt)
{
    const std::string payload = make({"text", "--text", "Ātri"}, "kods.png");
    ASSERT_TRUE(QImage(QString::fromStdString(path("kods.png"))).save(QString::fromStdString(path("kods.jpg")), "jpeg", 90));
    ASSERT_TRUE(QImage(QString::fromStdString(path("kods.png"))).save(QString::fromStdString(path("kods.bmp")), "bmp"));
    // The variable makes the dynamic loader list the libraries it loads on standard error. It is
    // set just around the run, so the make() call above and later tests keep a clean standard
    // error.
    auto loaded = [](const std::vector<std::string>& args) {
        ::setenv("LD_DEBUG", "libs", 1);
        const auto run = runCli(args);
        ::unsetenv("LD_DEBUG");
        return run;
    };
    const auto raster = loaded({"read", path("kods.png"), path("kods.jpg")});
    EXPECT_EQ(raster.exitCode, 0);
    EXPECT_EQ(raster.out, payload + "\n" + payload + "\n");
    // A control for the checks that follow: if the loader had printed nothing, the absence of Qt
    // below would prove nothing.
    EXPECT_NE(raster.err.find("libZXing"), std::string::npos) << "LD_DEBUG gave no account";
    EXPECT_NE(raster.err.find("kvikods-read.so"), std::string::npos) << "the code reader was not its module";
    EXPECT_EQ(raster.err.find("libQt6"), std::string::npos) << "a PNG or JPEG read loaded Qt";
    EXPECT_EQ(raster.err.find("kvikods-cli-qt.so"), std::string::npos);

    const auto other = loaded({"read", path("kods.bmp")});
    EXPECT_EQ(other.exitCode, 0);
    EXPECT_EQ(other.out, payload + "\n");
    // The other half of the proof: a BMP read does show Qt in the same listing, so the search
    // above looks for a name that can appear.
    EXPECT_NE(other.err.find("libQt6Gui"), std::string::npos);
}

TEST(ReadCommandUsage, NoImageIsAUsageError)
{
    const auto run = runCli({"read"});
    // Wrong usage gives 2, apart from the 1 that an unreadable image gives.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "kvikods-cli: norādi vismaz vienu attēlu (palīdzība: kvikods-cli read --help)\n");
}

} // namespace
} // namespace kvikods
