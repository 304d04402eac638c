// The one-code commands' exit codes and messages, and standard input and output.

#include "cli_runner.h"
#include "qr_reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace kvikods {
namespace {

using test::runCli;

struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string err; // the whole of standard error
};

const ExitCase EXIT_CASES[] = {
    {"PayloadPrinted", {"url", "--url", "a.lv", "--payload"}, 0, ""},
    {"ValidationMessage", {"geo", "--lat", "56", "--payload"}, 1,
     "kvikods-cli: ❗ Ievadi gan platumu (lat), gan garumu (lon).\n"},
    {"UnknownOption", {"url", "--ssid", "x"}, 2,
     "kvikods-cli: nezināms arguments: --ssid (palīdzība: kvikods-cli --help)\n"},
    {"NoCommand", {}, 2,
     "kvikods-cli: norādi komandu: wifi, url, text, tel, sms, contact, geo, batch, read (palīdzība: kvikods-cli --help)\n"},
    {"LevelOutsideChoices", {"url", "--url", "a", "--level", "X", "--payload"}, 2,
     "kvikods-cli: --level: jābūt L, M, Q vai H.\n"},
    {"SecurityOutsideChoices", {"wifi", "--ssid", "a", "--security", "WPA3", "--payload"}, 2,
     "kvikods-cli: --security: jābūt WPA, WEP vai nopass.\n"},
    // The window's size field holds digits only; "12.5" is refused, not read as 125.
    {"FontSizeNotDigits", {"url", "--url", "a", "--font-size", "12.5", "-o", "x.png"}, 2,
     "kvikods-cli: --font-size: jābūt veselam skaitlim (tikai cipari).\n"},
    {"InvalidUtf8Option", {"text", "--text", "a\xFF", "--payload"}, 2, "kvikods-cli: --text: teksts nav derīgs UTF-8\n"},
    {"NoOutput", {"url", "--url", "a"}, 2, "kvikods-cli: norādi -o FAILS (.png vai .svg), -o - vai --payload\n"},
    {"UnknownEnding", {"url", "--url", "a", "-o", "x.jpg"}, 2,
     "kvikods-cli: „x.jpg”: faila nosaukumam jābeidzas ar .png vai .svg (vai dod --format)\n"},
    {"FormatAgainstEnding", {"url", "--url", "a", "-o", "x.png", "--format", "svg"}, 2,
     "kvikods-cli: --format svg neatbilst faila „x.png” paplašinājumam\n"},
    {"CaptionInSvg", {"url", "--url", "a", "--caption", "-o", "x.svg"}, 2,
     "kvikods-cli: paraksts var būt tikai PNG attēlā (SVG ir tikai pats kods)\n"},
    {"MissingFolder", {"url", "--url", "a", "-o", "/nonexistent/x.png"}, 1,
     "kvikods-cli: „/nonexistent/x.png” nevar saglabāt: nav tādas mapes vai faila\n"},
};

class ExitCodes : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodes, CodeAndMessage)
{
    const auto run = runCli(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Cli, ExitCodes, testing::ValuesIn(EXIT_CASES),
                         [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

test::CliOptions withInput(std::string input)
{
    test::CliOptions options;
    options.input = std::move(input);
    return options;
}

TEST(CodeCommand, TextFromStandardInputToStandardOutput)
{
    // The line end that echo adds is not part of the text.
    const auto payload = runCli({"text", "--text", "-", "--payload"}, withInput("Sveiki\nvēlreiz\n"));
    EXPECT_EQ(payload.exitCode, 0) << payload.err;
    EXPECT_EQ(payload.out, "Sveiki\nvēlreiz\n");

    const auto png = runCli({"text", "--text", "-", "-o", "-"}, withInput("Sveiki"));
    ASSERT_EQ(png.exitCode, 0) << png.err;
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.out.data()), static_cast<int>(png.out.size()), "PNG"));
    EXPECT_EQ(test::readQRCode(image), std::string("Sveiki"));
}

// The dynamic loader's own account of what it opened (LD_DEBUG=libs).
std::string librariesLoadedBy(const std::vector<std::string>& args)
{
    ::setenv("LD_DEBUG", "libs", 1);
    const auto run = runCli(args);
    ::unsetenv("LD_DEBUG");
    EXPECT_EQ(run.exitCode, 0);
    return run.err;
}

TEST(CodeCommand, OnlyACaptionLoadsQt)
{
    const std::string bare = librariesLoadedBy({"url", "--url", "a.lv", "-o", "-", "--format", "svg"});
    EXPECT_NE(bare.find("libqrencode"), std::string::npos) << "LD_DEBUG gave no account";
    EXPECT_EQ(bare.find("libQt6"), std::string::npos) << "a code without a caption loaded Qt";

    const std::string captioned =
        librariesLoadedBy({"url", "--url", "a.lv", "--caption", "-o", testing::TempDir() + "/captioned.png"});
    EXPECT_NE(captioned.find("kvikods-cli-qt.so"), std::string::npos);
    EXPECT_NE(captioned.find("libQt6Gui"), std::string::npos);
}

// --- what -o names: a device, a FIFO, standard output, a link, a read-only file

std::optional<std::string> codeIn(const std::string& png)
{
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")) {
        return std::nullopt;
    }
    return test::readQRCode(image);
}

std::string fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class OutputTarget : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string path(const char* name) const { return QFile::encodeName(dir.filePath(name)).toStdString(); }
    mode_t modeOf(const char* name) const
    {
        struct stat info {};
        EXPECT_EQ(::lstat(path(name).c_str(), &info), 0) << name;
        return info.st_mode;
    }
    QTemporaryDir dir;
};

TEST_F(OutputTarget, DevStdoutIsStandardOutput)
{
    // Captured through a pipe.
    const auto piped = runCli({"text", "--text", "hi", "-o", "/dev/stdout", "--format", "png"});
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(codeIn(piped.out), std::string("hi"));
    struct stat devStdout {};
    ASSERT_EQ(::lstat("/dev/stdout", &devStdout), 0);
    EXPECT_TRUE(S_ISLNK(devStdout.st_mode)) << "/dev/stdout was replaced";

    // Redirected by a shell into a file, as root too.
    const std::string command = "cd '" + dir.path().toStdString() + "' && '" KVIKODS_CLI_BINARY
                                "' text --text hi -o /dev/stdout --format png > f";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(codeIn(fileContents(dir.filePath("f"))), std::string("hi"));
}

TEST_F(OutputTarget, FullDeviceIsAFailureAndStaysADevice)
{
    // A device of our own, so that a writer that renames over it harms nothing else.
    if (::mknod(path("full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    }
    const auto run = runCli({"text", "--text", "hi", "-o", path("full"), "--format", "png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kvikods-cli: „" + path("full") + "” nevar saglabāt: diskā nav vietas\n");
    EXPECT_TRUE(S_ISCHR(modeOf("full"))) << "the device was replaced";
}

// What cannot be opened for writing at all is told in Latvian and stays.
TEST_F(OutputTarget, SocketOrLinkLoopIsRefusedInLatvian)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("ligzda.png");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ASSERT_EQ(::symlink("cilpa2.png", path("cilpa.png").c_str()), 0);
    ASSERT_EQ(::symlink("cilpa.png", path("cilpa2.png").c_str()), 0);

    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"ligzda.png", "nav ierīces vai lasītāja, kas to saņemtu"},
        {"cilpa.png", "simboliskās saites veido cilpu"},
    };
    for (const auto& c : cases) {
        const auto run = runCli({"text", "--text", "hi", "-o", path(c.name)});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.err, "kvikods-cli: „" + path(c.name) + "” nevar saglabāt: " + c.reason + "\n");
    }
    EXPECT_TRUE(S_ISSOCK(modeOf("ligzda.png")));
    EXPECT_TRUE(S_ISLNK(modeOf("cilpa.png")));
    ::close(socket);
}

TEST_F(OutputTarget, FifosReaderGetsTheCode)
{
    ASSERT_EQ(::mkfifo(path("kanāls").c_str(), 0600), 0);
    std::string read;
    std::atomic<bool> runEnded{false};
    // Open before the writer, without waiting; with no writer the FIFO reads as at its end.
    const int fd = ::open(path("kanāls").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::thread reader([&] {
        char buffer[4096];
        for (;;) {
            const bool ended = runEnded;
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                read.append(buffer, static_cast<std::size_t>(got));
            } else if (got < 0 && errno != EAGAIN) {
                break;
            } else if (ended) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
    const auto run = runCli({"text", "--text", "hi", "-o", path("kanāls"), "--format", "png"});
    runEnded = true;
    reader.join();
    ::close(fd);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(codeIn(read), std::string("hi"));
    EXPECT_TRUE(S_ISFIFO(modeOf("kanāls")));
}

TEST_F(OutputTarget, SymlinkIsWrittenThrough)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("citur"));
    ASSERT_EQ(::symlink("citur/īstais.png", path("saite.png").c_str()), 0); // dangling: the file is made
    for (const char* text : {"pirmais", "otrais"}) {
        const auto run = runCli({"text", "--text", text, "-o", path("saite.png")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(S_ISLNK(modeOf("saite.png")));
        EXPECT_EQ(codeIn(fileContents(dir.filePath("citur/īstais.png"))), std::string(text));
    }
    EXPECT_EQ(QDir(dir.filePath("citur")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"īstais.png"});
}

// Root included: the owner made it read-only so that it stays.
TEST_F(OutputTarget, ReadOnlyFileIsRefused)
{
    {
        QFile file(dir.filePath("ro.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vecais");
    }
    ASSERT_EQ(::chmod(path("ro.png").c_str(), 0444), 0);
    const auto run = runCli({"text", "--text", "hi", "-o", path("ro.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kvikods-cli: „" + path("ro.png") +
                           "” nevar saglabāt: fails ir tikai lasāms (lai to aizstātu, vispirms atļauj tajā "
                           "rakstīt)\n");
    EXPECT_EQ(fileContents(dir.filePath("ro.png")), "vecais");
}

TEST(CodeCommand, HelpIsLatvianOnStandardOutput)
{
    const auto run = runCli({"wifi", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Lietojums: kvikods-cli wifi [OPCIJAS]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--ssid TEKSTS"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("slēpts tīkls"), std::string::npos) << run.out;
}

} // namespace
} // namespace kvikods
