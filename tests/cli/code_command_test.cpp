// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-code commands' exit codes and messages, and standard input and output.

#include "cli/latvian_cli.h"
#include "cli_runner.h"
#include "qr_reader.h"
#include "version/version.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kvikods {
namespace {

using test::runCli;

struct ExitCase {
    const char* name;
    // Arguments after the program name, which runCli puts in front itself.
    std::vector<std::string> args;
    int exitCode;
    std::string err; // the whole of standard error
};

const ExitCase EXIT_CASES[] = {
    {"PayloadPrinted", {"url", "--url", "a.lv", "--payload"}, 0, ""},
    {"ValidationMessage", {"geo", "--lat", "56", "--payload"}, 1,
     "kvikods-cli: ❗ Ievadi gan platumu (lat), gan garumu (lon).\n"},
    // Each command's hint names its own help.
    {"UnknownOption", {"url", "--ssid", "x"}, 2,
     "kvikods-cli: nezināma opcija: --ssid (palīdzība: kvikods-cli url --help)\n"},
    {"UnknownOptionWithoutCommand", {"--foo"}, 2, "kvikods-cli: nezināma opcija: --foo (palīdzība: kvikods-cli --help)\n"},
    {"StrayArgument", {"url", "--url", "a", "x", "--payload"}, 2,
     "kvikods-cli: lieks arguments: x (palīdzība: kvikods-cli url --help)\n"},
    {"MissingValue", {"wifi", "--ssid"}, 2, "kvikods-cli: --ssid: vajag vērtību (palīdzība: kvikods-cli wifi --help)\n"},
    // "--" ends the options: what follows is an argument, whatever it starts with.
    {"OptionsEnd", {"url", "--url", "a", "--payload", "--"}, 0, ""},
    {"OptionAfterOptionsEnd", {"url", "--url", "a", "--", "--payload"}, 2,
     "kvikods-cli: lieks arguments: --payload (palīdzība: kvikods-cli url --help)\n"},
    {"RepeatedOptionTakesTheLast", {"url", "--url", "a", "--level", "X", "--level", "H", "--payload"}, 0, ""},
    // An empty choice is a slip, not the default.
    {"EmptyLevel", {"url", "--url", "a", "--level", "", "--payload"}, 2, "kvikods-cli: --level: vērtība ir tukša\n"},
    {"EmptyFontSize", {"url", "--url", "a", "--font-size", "", "-o", "x.png"}, 2,
     "kvikods-cli: --font-size: vērtība ir tukša\n"},
    {"EmptySecurity", {"wifi", "--ssid", "a", "--security", "", "--payload"}, 2,
     "kvikods-cli: --security: vērtība ir tukša\n"},
    {"EmptyFormat", {"url", "--url", "a", "--format", "", "-o", "-"}, 2, "kvikods-cli: --format: jābūt png vai svg\n"},
    {"EmptyJobs", {"batch", "x.csv", "-d", "out", "--jobs", ""}, 2, "kvikods-cli: --jobs: vērtība ir tukša\n"},
    {"EmptyKind", {"batch", "x.csv", "-d", "out", "--kind", ""}, 2, "kvikods-cli: --kind: vērtība ir tukša\n"},
    {"JobsNotANumber", {"batch", "x.csv", "-d", "out", "-j", "-1"}, 2,
     "kvikods-cli: --jobs: jābūt veselam skaitlim (0 — visi kodoli)\n"},
    {"NothingBeforeTheEnding", {"url", "--url", "a", "-o", "out/.PNG"}, 2,
     "kvikods-cli: „out/.PNG”: faila nosaukumā nav nekā pirms paplašinājuma\n"},
    {"TooLongForItsLevel", {"text", "--text", std::string(1664, 'a'), "--level", "q", "-o", "x.svg"}, 1,
     "kvikods-cli: Neizdevās izveidot QR. Kodējamais teksts ir 1 664 baiti, bet līmenī Q kodā ietilpst ne vairāk "
     "kā 1 663 baiti.\n"},
    {"NoCommand", {}, 2,
     "kvikods-cli: norādi komandu: wifi, url, text, tel, sms, contact, geo, batch, sheet, read (palīdzība: kvikods-cli --help)\n"},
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
    // These runs start in the test's own folder. The cases that name a relative file such as x.png
    // are all refused with 2, so they should leave nothing there.
    const auto run = runCli(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Cli, ExitCodes, testing::ValuesIn(EXIT_CASES),
                         [](const testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

// Takes the text by value and moves it on, so a literal at the call is not copied a second time.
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
    // The last line end of the input is dropped and --payload adds one of its own, so exactly one
    // is left. Keeping the input's would give two. The line break in the middle belongs to the
    // text.
    EXPECT_EQ(payload.out, "Sveiki\nvēlreiz\n");

    // No line end this time: input without one must come through whole.
    const auto png = runCli({"text", "--text", "-", "-o", "-"}, withInput("Sveiki"));
    ASSERT_EQ(png.exitCode, 0) << png.err;
    QImage image;
    // PNG data holds zero bytes, so the length comes from the string's size and not from a
    // terminator. Anything else printed ahead of the image would make loading fail.
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.out.data()), static_cast<int>(png.out.size()), "PNG"));
    EXPECT_EQ(test::readQRCode(image), std::string("Sveiki"));
}

TEST(CodeCommand, StandardInputIsReadUpToOneMebibyte)
{
    constexpr std::size_t MiB = 1 << 20;
    const auto over = runCli({"text", "--text", "-", "-o", "-"}, withInput(std::string(MiB + 1, 'a')));
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(over.err, "kvikods-cli: standarta ievadē ir vairāk nekā 1 MiB; tik garš teksts kodā neietilpst "
                        "(ne vairāk kā 2 953 baiti)\n");
    EXPECT_EQ(over.out, "");

    // Up to the bound it is read, and refused by length before any encoding.
    const auto atBound = runCli({"text", "--text", "-", "--level", "L", "-o", "-"}, withInput(std::string(MiB, 'a') + "\n"));
    EXPECT_EQ(atBound.exitCode, 1);
    EXPECT_EQ(atBound.err, "kvikods-cli: Neizdevās izveidot QR. Kodējamais teksts ir 1 048 576 baiti, bet līmenī L kodā "
                           "ietilpst ne vairāk kā 2 953 baiti.\n");
    EXPECT_EQ(atBound.out, "");
}

// Runs `shell` (the program's path is $0) and gives its exit status and everything it wrote.
std::pair<int, std::string> runShell(const std::string& shell, const std::string& program = KVIKODS_CLI_BINARY)
{
    const std::string command = "sh -c '" + shell + "' \"" + program + "\" 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, {}};
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(CodeCommand, ClosedStreamsAreToldInLatvian)
{
    const auto [outCode, outText] = runShell("\"$0\" url --url a --payload 2>&1 >&-");
    EXPECT_EQ(outCode, 1);
    EXPECT_EQ(outText, "kvikods-cli: standarta izvadē nevar rakstīt: plūsma ir aizvērta\n");
    // The caption's start-up opens files of its own, and none of them may take the closed stream's place.
    const auto [pngCode, pngText] = runShell("\"$0\" url --url a --caption -o - --format png 2>&1 >&-");
    EXPECT_EQ(pngCode, 1);
    EXPECT_EQ(pngText, "kvikods-cli: standarta izvadē nevar rakstīt: plūsma ir aizvērta\n");
    const auto [inCode, inText] = runShell("\"$0\" text --text - --payload <&-");
    EXPECT_EQ(inCode, 2);
    EXPECT_EQ(inText, "kvikods-cli: standarta ievadi nevar nolasīt: plūsma ir aizvērta\n");
}

// Without its Qt module the program is not fully installed: that is no usage error.
TEST(CodeCommand, MissingQtModuleIsAnInstallationFault)
{
    std::string pattern = testing::TempDir() + "without-module-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    const std::string lone = folder + "/kvikods-cli";
    const auto [copied, copyText] = runShell("cp \"$0\" " + lone);
    ASSERT_EQ(copied, 0) << copyText;
    std::ofstream(folder + "/rows.csv") << "kind,url,caption\nurl,a,1\n";
    // PNG and JPEG are read without the module; other formats need it.
    std::ofstream(folder + "/x.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
    for (const std::string& command : {std::string("read x.svg"), std::string("url --url a --caption -o x.png"),
                                       std::string("batch rows.csv -d out")}) {
        const auto [code, text] = runShell("cd \"${0%/*}\" && \"$0\" " + command, lone);
        EXPECT_EQ(code, 1) << command;
        EXPECT_NE(text.find("Qt modulis „kvikods-cli-qt.so” nav atrasts (meklēts: "), std::string::npos) << text;
        EXPECT_NE(text.find(folder + "/kvikods-cli-qt.so"), std::string::npos) << text;
    }
    std::filesystem::remove_all(folder);
}

// Without its code reader, or with a file of that name that is not this
// build's reader, the program is not fully installed and can read no image:
// the first image says so, naming the file, and ends the run. PNG goes to the
// reader straight, SVG through the Qt module, which reads with it too.
TEST(CodeCommand, MissingOrForeignCodeReaderIsAnInstallationFault)
{
    std::string pattern = testing::TempDir() + "without-reader-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string lone = folder / "kvikods-cli";
    const std::string reader = folder / "kvikods-read.so";
    std::filesystem::copy_file(KVIKODS_CLI_BINARY, lone);
    std::filesystem::copy_file(KVIKODS_CLI_QT_MODULE, folder / "kvikods-cli-qt.so");
    // A plain code needs neither module.
    for (const char* image : {"kods.png", "kods.svg"}) {
        const auto [made, madeText] = runShell("cd \"${0%/*}\" && \"$0\" text --text Sveiki -o " + std::string(image), lone);
        ASSERT_EQ(made, 0) << madeText;
    }
    struct Case {
        const char* name;
        const char* placed; // copied to kvikods-read.so beside the program; null: nothing
        std::string start;  // of the one line the run prints
        std::string end;
    };
    const std::string notALibrary = folder / "teksts.so";
    std::ofstream(notALibrary) << "nav bibliotēka\n";
    const Case cases[] = {
        {"missing", nullptr,
         "kvikods-cli: Kodu lasīšanas modulis „kvikods-read.so” nav atrasts (meklēts: " + folder.string() + "/",
         ", " + reader + "); programma nav pilnīgi uzstādīta\n"},
        {"not a library", notALibrary.c_str(), "kvikods-cli: Kodu lasīšanas moduli „" + reader + "” nevar ielādēt: ",
         "\n"},
        {"another library", KVIKODS_CLI_QT_MODULE,
         "kvikods-cli: Kodu lasīšanas modulis „" + reader + "” nav no šīs programmas versijas\n", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(reader);
        if (c.placed) std::filesystem::copy_file(c.placed, reader);
        for (const char* images : {"kods.png kods.svg", "kods.svg kods.png"}) {
            SCOPED_TRACE(std::string(c.name) + ": read " + images);
            const auto [code, text] = runShell("cd \"${0%/*}\" && \"$0\" read " + std::string(images), lone);
            EXPECT_EQ(code, 1);
            EXPECT_EQ(text.rfind(c.start, 0), 0U) << text;
            EXPECT_TRUE(text.ends_with(c.end)) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        }
    }
    // The same folder with this build's reader in it reads both.
    std::filesystem::remove(reader);
    std::filesystem::copy_file(KVIKODS_READ_MODULE, reader);
    const auto [code, text] = runShell("cd \"${0%/*}\" && \"$0\" read kods.png kods.svg", lone);
    EXPECT_EQ(code, 0) << text;
    EXPECT_EQ(text, "Sveiki\nSveiki\n");
    std::filesystem::remove_all(folder);
}

// Without the CSV library a table cannot be read, which is the
// installation's fault: one line naming the library, exit 1, nothing written.
// A file that is no library stands in for it, ahead of the system's own.
TEST(CodeCommand, MissingCsvLibraryIsAnInstallationFault)
{
    std::string pattern = testing::TempDir() + "without-csv-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "libcsv.so.3") << "nav bibliotēka\n";
    std::ofstream(folder / "rows.csv") << "kind,url\nurl,a\n";
    for (const std::string command : {"batch rows.csv -d out", "sheet rows.csv -o lapas.pdf"}) {
        const auto [code, text] =
            runShell("cd \"" + folder.string() + "\" && LD_LIBRARY_PATH=. \"$0\" " + command + " 2>&1");
        EXPECT_EQ(code, 1) << command;
        EXPECT_EQ(text, "kvikods-cli: CSV bibliotēku „libcsv.so.3” nevar ielādēt; programma nav pilnīgi uzstādīta\n")
            << command;
        EXPECT_FALSE(std::filesystem::exists(folder / "out")) << command;
        EXPECT_FALSE(std::filesystem::exists(folder / "lapas.pdf")) << command;
    }
    std::filesystem::remove_all(folder);
}

TEST(CodeCommand, ShortVersionFlagGivesTheVersion)
{
    const auto longForm = runCli({"--version"});
    const auto shortForm = runCli({"-V"});
    EXPECT_EQ(shortForm.exitCode, 0);
    EXPECT_EQ(shortForm.out, longForm.out);
    EXPECT_EQ(shortForm.out.rfind("kvikods-cli ", 0), 0U) << shortForm.out;
}

// Anything past the largest size is the largest size, however many digits it has.
TEST(CodeCommand, FontSizePastTheLargestIsTheLargest)
{
    const auto largest = runCli({"url", "--url", "a", "--font-size", "96", "-o", "-"});
    ASSERT_EQ(largest.exitCode, 0) << largest.err;
    for (const char* size : {"97", "0000097", "9223372036854775808", "99999999999999999999999999"}) {
        const auto run = runCli({"url", "--url", "a", "--font-size", size, "-o", "-"});
        EXPECT_EQ(run.exitCode, 0) << size << run.err;
        EXPECT_TRUE(run.out == largest.out) << size;
    }
}

// The dynamic loader's own account of what it opened (LD_DEBUG=libs).
std::string librariesLoadedBy(const std::vector<std::string>& args)
{
    ::setenv("LD_DEBUG", "libs", 1);
    // The child inherits the variable, and the loader writes its account to standard error, so it
    // ends up in run.err. The variable is removed right afterwards, or the exact message checks of
    // later runs would see that account as well.
    const auto run = runCli(args);
    ::unsetenv("LD_DEBUG");
    // An EXPECT, since gtest's ASSERT macros do not work in a function that returns a value.
    EXPECT_EQ(run.exitCode, 0);
    return run.err;
}

TEST(CodeCommand, OnlyACaptionLoadsQt)
{
    const std::string bare = librariesLoadedBy({"url", "--url", "a.lv", "-o", "-", "--format", "svg"});
    EXPECT_NE(bare.find("libqrencode"), std::string::npos) << "LD_DEBUG gave no account";
    EXPECT_EQ(bare.find("libQt6"), std::string::npos) << "a code without a caption loaded Qt";
    EXPECT_EQ(bare.find("libZXing"), std::string::npos) << "a code loaded the code reader";

    const std::string captioned =
        librariesLoadedBy({"url", "--url", "a.lv", "--caption", "-o", testing::TempDir() + "/captioned.png"});
    EXPECT_NE(captioned.find("kvikods-cli-qt.so"), std::string::npos);
    EXPECT_NE(captioned.find("libQt6Gui"), std::string::npos);
}

// Every description starts in the same column, counted in the letters a
// terminal shows: a name with "ā" or "Ē" in it takes no column more.
TEST(CodeCommand, HelpColumnsLineUpWithLatvianLetters)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"batch", "--help"},
                                                 {"read", "--help"}, {"wifi", "--help"}}) {
        const auto run = runCli(args);
        ASSERT_EQ(run.exitCode, 0) << args.front();
        std::size_t rows = 0;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("  ") || line.starts_with("   ")) continue;
            const auto gap = line.find("  ", 2);
            if (gap == std::string::npos) continue;
            const auto description = line.find_first_not_of(' ', gap);
            EXPECT_EQ(cli::displayWidth(std::string_view(line).substr(0, description)), 34U) << line;
            ++rows;
        }
        EXPECT_GT(rows, 1U) << run.out;
    }
    // The list of images is shown once, with CLI11's own "...".
    const auto read = runCli({"read", "--help"});
    EXPECT_NE(read.out.find("attēli ATTĒLS ..."), std::string::npos) << read.out;
    EXPECT_EQ(read.out.find("…"), std::string::npos) << read.out;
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
    // Help is given although the required --ssid is missing.
    const auto run = runCli({"wifi", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Only fragments are looked for, so the rest of the help text can change without breaking the
    // test.
    EXPECT_NE(run.out.find("Lietojums: kvikods-cli wifi [OPCIJAS]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--ssid TEKSTS"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("slēpts tīkls"), std::string::npos) << run.out;
}

// --version alone is answered before the parser is set up; with more after
// it, the parser answers. Both say the same.
TEST(CodeCommand, VersionOnStandardOutputWithOrWithoutMoreArguments)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"--version", "wifi"}}) {
        const auto run = runCli(args);
        EXPECT_EQ(run.exitCode, 0) << args.size();
        EXPECT_EQ(run.out, "kvikods-cli " + std::string(VERSION) + "\n") << args.size();
        EXPECT_EQ(run.err, "") << args.size();
    }
}

} // namespace
} // namespace kvikods
