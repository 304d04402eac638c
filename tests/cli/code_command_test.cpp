// The one-code commands' exit codes and messages, and standard input and output.

#include "cli_runner.h"
#include "qr_reader.h"
#include "version/version.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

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

TEST(CodeCommand, HelpIsLatvianOnStandardOutput)
{
    const auto run = runCli({"wifi", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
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
