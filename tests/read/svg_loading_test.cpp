// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// SVG is checked before it is drawn: nothing outside the document is pulled
// in, references cannot loop or multiply without end, compressed SVG is
// unpacked under a cap, and what remains is drawn at a bounded size.

#include "code_images.h"
#include "read/code_reading.h"
#include "read/image_loading.h"
#include "read/svg_guard.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace kvikods {
namespace {

using Kind = ReadFailure::Kind;

// Packs the text as one gzip member in memory, so a test can feed compressed SVG without a file on
// disk.
QByteArray gzipped(const QByteArray& text)
{
    // The deleter is a plain function pointer, so it has to be given to the constructor along with
    // the compressor.
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), libdeflate_free_compressor);
    // The bound is the largest output possible for this input length. With less room libdeflate
    // could return 0, and the truncation below would leave an empty array.
    QByteArray out(static_cast<qsizetype>(libdeflate_gzip_compress_bound(compressor.get(), text.size())),
                   Qt::Uninitialized);
    // The return value is the number of bytes written; cutting to it drops the uninitialized tail.
    out.truncate(static_cast<qsizetype>(libdeflate_gzip_compress(compressor.get(), text.constData(),
                                                                 text.size(), out.data(), out.size())));
    return out;
}

// Both namespaces are declared on the root, so a body can use xlink:href without declaring it. The
// size argument is pasted in as raw attributes and replaces width and height together.
QByteArray svg(const QByteArray& body, const QByteArray& size = R"(width="100" height="100")")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )" + size + ">" +
           body + "</svg>";
}

// Nested groups, each drawing the one below twice: 2^depth drawings from a
// few hundred bytes.
QByteArray doublingUses(int depth)
{
    QByteArray body = R"(<rect id="g0" width="1" height="1"/>)";
    for (int level = 1; level <= depth; ++level) {
        const QByteArray below = "#g" + QByteArray::number(level - 1);
        // Each group refers only to the one before it, so there is no cycle to find, just growth:
        // g2 uses g1 twice and g1 uses g0 twice, which makes four drawings of the rectangle
        // through g2.
        body += R"(<g id="g)" + QByteArray::number(level) + R"("><use xlink:href=")" + below +
                R"("/><use xlink:href=")" + below + R"(" x="1"/></g>)";
    }
    return svg(body);
}

// The document is held as a function, so the large ones are built when their test runs and not
// while the parameter table is set up.
struct RefusedSvg {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* reason;
};

// GoogleTest finds this overload by argument type and prints the case's name when a test fails.
void PrintTo(const RefusedSvg& file, std::ostream* out) { *out << file.name; }

class RefusedSvgTest : public ::testing::TestWithParam<RefusedSvg> {};

// Checks the kind and the exact reason, so a document refused for a different cause than the one
// listed fails the test.
TEST_P(RefusedSvgTest, IsNotDrawnAndSaysWhy)
{
    const auto loaded = loadImageData(GetParam().bytes());
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(loaded));
    const ReadFailure& failure = std::get<ReadFailure>(loaded);
    EXPECT_EQ(failure.kind, Kind::notAnImage);
    EXPECT_EQ(failure.systemMessage, GetParam().reason);
}

// These texts are compared whole with the loader's message; a change of wording there has to be
// made here too.
constexpr const char* REACHES_OUT = "SVG attēls ņem saturu no cita faila vai attēla";
constexpr const char* TOO_COMPLEX = "SVG dokumentā ir pārāk daudz līmeņu vai atkārtojumu";
constexpr const char* TOO_LARGE = "SVG dokuments ir lielāks par 16 MiB";

// The cases fall into four groups: content from elsewhere, runaway references or nesting,
// documents over the size cap, and damaged data. Filling a comment with MAX_SVG_BYTES letters puts
// the document over the cap, because the tags around it add more. The case names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedSvgTest,
    ::testing::Values(
        RefusedSvg{"image_of_itself",
                   [] { return svg(R"(<image xlink:href="s.svg" width="100" height="100"/>)"); }, REACHES_OUT},
        RefusedSvg{"image_of_inline_png",
                   [] {
                       // The picture is a real PNG carried within the document, yet the expected
                       // reason is the same as for a file: an image element is refused whatever
                       // its address.
                       return svg(R"(<image href="data:image/png;base64,)" +
                                  test::encoded(test::codeImage("x", Correction::L), "png").toBase64() + R"("/>)");
                   },
                   REACHES_OUT},
        RefusedSvg{"image_with_a_prefix", [] { return svg(R"(<svg:image xmlns:svg="http://www.w3.org/2000/svg"/>)"); },
                   REACHES_OUT},
        RefusedSvg{"use_of_another_file", [] { return svg(R"(<use xlink:href="other.svg#code"/>)"); }, REACHES_OUT},
        RefusedSvg{"use_of_an_absolute_path", [] { return svg(R"(<use href="/tmp/code.png"/>)"); }, REACHES_OUT},
        RefusedSvg{"gradient_from_outside",
                   [] { return svg(R"(<linearGradient id="g" xlink:href="file:///etc/x.svg#g"/>)"); }, REACHES_OUT},
        RefusedSvg{"entity_from_a_file",
                   [] {
                       return R"(<!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" +
                              svg("<text>&x;</text>");
                   },
                   REACHES_OUT},
        RefusedSvg{"entities_expanding_a_billion_times",
                   [] {
                       // Each entity repeats the previous one ten times. a0 is 10 letters, a1 is
                       // 100, and a9 would be 10,000,000,000 if it were ever expanded.
                       QByteArray entities = R"(<!ENTITY a0 "aaaaaaaaaa">)";
                       for (int level = 1; level < 10; ++level) {
                           const QByteArray below = "&a" + QByteArray::number(level - 1) + ";";
                           entities += "<!ENTITY a" + QByteArray::number(level) + " \"" + below.repeated(10) + "\">";
                       }
                       // The reason expected here is the one for a damaged document, not the one
                       // for too much repetition.
                       return "<!DOCTYPE svg [" + entities + "]>" + svg("<text>&a9;</text>");
                   },
                   "SVG dokuments ir bojāts"},
        RefusedSvg{"use_of_its_own_group", [] { return svg(R"(<g id="a"><use xlink:href="#a"/></g>)"); },
                   TOO_COMPLEX},
        RefusedSvg{"two_groups_using_each_other",
                   [] { return svg(R"(<g id="a"><use xlink:href="#b"/></g><g id="b"><use xlink:href="#a"/></g>)"); },
                   TOO_COMPLEX},
        RefusedSvg{"uses_doubling_forty_times", [] { return doublingUses(40); }, TOO_COMPLEX},
        RefusedSvg{"nested_too_deep",
                   [] { return svg(QByteArray("<g>").repeated(5000) + QByteArray("</g>").repeated(5000)); },
                   TOO_COMPLEX},
        RefusedSvg{"gzipped_comment_bomb",
                   [] { return gzipped(svg("<!--" + QByteArray(MAX_SVG_BYTES, 'a') + "-->")); }, TOO_LARGE},
        RefusedSvg{"plain_over_the_cap", [] { return svg("<!--" + QByteArray(MAX_SVG_BYTES, 'a') + "-->"); },
                   TOO_LARGE},
        RefusedSvg{"gzip_that_is_damaged", [] { return gzipped(svg("<rect/>")).left(30); },
                   "SVG dokuments ir bojāts"}),
    [](const ::testing::TestParamInfo<RefusedSvg>& info) { return std::string(info.param.name); });

// Both forms go through the same call with nothing to say which is compressed, so the reader has
// to tell from the bytes.
TEST(SvgLoading, OwnExportReadsPlainAndGzipped)
{
    const QByteArray own = test::codeSvg(test::LATVIAN_PAYLOAD, Correction::M);
    for (const QByteArray& bytes : {own, gzipped(own)}) {
        const auto read = readCodesFromData(bytes);
        ASSERT_TRUE(std::holds_alternative<std::vector<FoundCode>>(read));
        EXPECT_EQ(std::get<std::vector<FoundCode>>(read).front().payload, test::LATVIAN_PAYLOAD);
    }
}

TEST(SvgLoading, ReferencesInsideTheDocumentStillDraw)
{
    // The code drawn twice: once through a gradient-free <use> of the original.
    QByteArray own = test::codeSvg("Kvikods", Correction::H);
    // The edits depend on the exact text codeSvg writes. The group moves into defs, where it is
    // not drawn by itself, so the code can only appear through the use element added next.
    own.replace("<g fill=\"black\">", "<defs><g id=\"code\" fill=\"black\">");
    // This replaces every closing group tag, so the export must have just one group for the result
    // to stay well formed.
    own.replace("</g>", "</g></defs><use xlink:href=\"#code\"/>");
    // The added use element has an xlink: prefix, which must be declared on the root.
    own.replace("<svg ", "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" ");
    // QByteArray::replace does nothing when the text is absent, so this makes sure the reference
    // really went in before the reading is judged.
    ASSERT_NE(own.indexOf("#code"), -1) << own.left(300).toStdString();
    const auto read = readCodesFromData(own);
    ASSERT_TRUE(std::holds_alternative<std::vector<FoundCode>>(read)) << own.left(400).toStdString();
    EXPECT_EQ(std::get<std::vector<FoundCode>>(read).front().payload, "Kvikods");
}

// Covers a very wide, a very tall and a huge square document; each must be drawn within the limit
// instead of being refused.
TEST(SvgLoading, ExtremeShapesAreDrawnAtABoundedSize)
{
    for (const QByteArray& size : {QByteArray(R"(width="100000" height="1")"), QByteArray(R"(width="1" height="100000")"),
                                   QByteArray(R"(width="1e9" height="1e9")")}) {
        const auto loaded = loadImageData(svg(R"(<rect width="100%" height="100%"/>)", size));
        ASSERT_TRUE(std::holds_alternative<QImage>(loaded)) << size.toStdString();
        const QImage& image = std::get<QImage>(loaded);
        EXPECT_LE(std::max(image.width(), image.height()), MAX_VECTOR_SIDE) << size.toStdString();
        // Scaling 100000 by 1 down to fit a smaller side takes the short side below one pixel, and
        // it must not be rounded to zero, which would give a null image.
        EXPECT_GE(std::min(image.width(), image.height()), 1) << size.toStdString();
    }
}

// A document with only text must get as far as the search for codes: the failure is noCode, not
// the notAnImage that refused documents give.
TEST(SvgLoading, TextIsDrawnWithTheApplicationsFonts)
{
    const auto read = readCodesFromData(svg(R"(<text x="10" y="50">Sveiki</text>)"));
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
    EXPECT_EQ(std::get<ReadFailure>(read).kind, Kind::noCode);
}

} // namespace
} // namespace kvikods
