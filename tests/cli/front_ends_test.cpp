// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// One table of forms through both front ends: the window's generate action
// and PNG/SVG export, and the kvikods-cli program given the same fields as
// options. Payload bytes, PNG pixels and SVG bytes must be the same.

#include "cli_runner.h"
#include "front_end_forms.h"

#include "cli/code_output.h"
#include "compose/payload.h"
#include "generate/generate_action.h"
#include "make_code/make_code.h"
#include "code/module_matrix.h"
#include "code/svg_writer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using test::FormCase;
using test::FORMS;
using test::runCli;

// Runs each test once per form in the shared table, so a new form there is compared as payload,
// PNG and SVG without changes here.
class FrontEnds : public testing::TestWithParam<FormCase> {
protected:
    QTemporaryDir folder;
    // Starts from a default FormState and applies the case's changes. A case that leaves a field
    // alone therefore also checks that the defaults of both front ends agree, as the Wi-Fi forms
    // without currentKind do.
    FormState form()
    {
        FormState state;
        GetParam().fillForm(state);
        return state;
    }
    // Adds the output options to a copy, leaving the shared table as it was.
    std::vector<std::string> args(std::initializer_list<std::string> more)
    {
        std::vector<std::string> all = GetParam().args;
        all.insert(all.end(), more);
        return all;
    }
};

TEST_P(FrontEnds, SamePayloadBytes)
{
    const GenerateOutcome app = generateAction(form());
    // The message after << is evaluated only when the check fails, so the optional is not read
    // while empty.
    ASSERT_FALSE(app.errorText.has_value()) << *app.errorText;
    const auto cli = runCli(args({"--payload"}));
    EXPECT_EQ(cli.exitCode, 0) << cli.err;
    // The program ends the payload with one line end, which is not part of the payload itself.
    EXPECT_EQ(cli.out, app.lastPayloadPreview + "\n");
}

TEST_P(FrontEnds, SamePngPixels)
{
    const std::string appPath = folder.filePath("app.png").toStdString();
    const std::string cliPath = folder.filePath("cli.png").toStdString();
    // The window's picture comes from a helper program, which is given the case's name to find the
    // form and the path to write to.
    ASSERT_EQ(std::system((std::string(KVIKODS_APP_PNG_BINARY) + " " + GetParam().name + " " + appPath).c_str()), 0);
    const auto cli = runCli(args({"-o", cliPath}));
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(cli.err, "");

    // Images in different pixel formats do not compare equal even if they look the same, so both
    // are brought to one format first.
    const QImage expected = QImage(QString::fromStdString(appPath)).convertToFormat(QImage::Format_RGB32);
    const QImage got = QImage(QString::fromStdString(cliPath)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    // A size mismatch stops here with both sizes shown, which says more than the plain pixel
    // comparison below.
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the pixels differ";
}

TEST_P(FrontEnds, SameSvgBytes)
{
    const FormState state = form();
    const auto cli = runCli(args({"-o", "-", "--format", "svg"}));
    if (state.showLabel) {
        // The app's SVG is the code alone; a caption asked for is refused, not dropped.
        EXPECT_EQ(cli.exitCode, 2);
        EXPECT_EQ(cli.out, "");
        return;
    }
    const auto payload = buildPayload(state);
    // std::get throws if buildPayload gave an error instead of a payload, so forms in the shared
    // table must be valid ones. Refused forms have their own table below.
    const auto matrix = qrModuleMatrix(std::get<Payload>(payload).text, state.correctionLevel);
    ASSERT_TRUE(matrix.has_value());
    EXPECT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(cli.out, makeSVG(*matrix));
}

INSTANTIATE_TEST_SUITE_P(Forms, FrontEnds, testing::ValuesIn(FORMS),
                         [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// A form the app refuses gives the app's own message and exit 1, with no file.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    std::function<void(FormState&)> fillForm;
};

// The same input is given twice, as options and as form fields, and the two must be kept in step.
// A QR code at level H holds at most 1273 bytes, so 1274 letters are one too many.
const RefusedCase REFUSED[] = {
    {"EmptySsid", {"wifi", "--ssid", " \n"}, [](FormState& f) { f.ssid = " \n"; }},
    {"ContactWithOrganisationOnly", {"contact", "--org", "SIA"},
     [](FormState& f) {
         f.currentKind = QRKind::contact;
         f.vOrg = "SIA";
     }},
    {"TooLongAtH", {"text", "--text", std::string(1274, 'a'), "--level", "H"},
     [](FormState& f) {
         f.currentKind = QRKind::text;
         f.plainText = std::string(1274, 'a');
         f.correctionLevel = Correction::H;
     }},
};

class RefusedForms : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedForms, AppMessageAndExitOne)
{
    FormState state;
    GetParam().fillForm(state);
    const GenerateOutcome app = generateAction(state);
    ASSERT_TRUE(app.errorText.has_value());

    QTemporaryDir folder;
    std::vector<std::string> args = GetParam().args;
    const std::string path = folder.filePath("code.png").toStdString();
    args.insert(args.end(), {"-o", path});
    const auto cli = runCli(args);
    EXPECT_EQ(cli.exitCode, 1);
    // The window's words, and for a payload that does not fit the command line also says why.
    const CodeOutcome made = makeCode(state);
    const auto* failure = std::get_if<CodeFailure>(&made);
    const std::string expected = failure != nullptr && failure->tooLong
                                     ? cli::tooLongMessage(*failure->tooLong, state.correctionLevel)
                                     : *app.errorText;
    EXPECT_EQ(cli.err, "kvikods-cli: " + expected + "\n");
    EXPECT_EQ(cli.out, "");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

INSTANTIATE_TEST_SUITE_P(Forms, RefusedForms, testing::ValuesIn(REFUSED),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
