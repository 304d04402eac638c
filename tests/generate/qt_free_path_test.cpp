// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's path with no Qt in the program at all: form, code, PNG
// and file. This program links no Qt, so it also proves that the path needs none.

#include "compose/typed_text.h"
#include "files/atomic_write.h"
#include "make_code/make_code.h"
#include "code/code_png.h"
#include "code/svg_writer.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <spng.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace kvikods {
namespace {

// Lets unique_ptr free the libspng context on every return path of readPng, the early ones
// included.
struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

// The raw bytes zxing-cpp reads from a PNG decoded by libspng; absent when
// either the file or the code cannot be read.
std::optional<std::string> readPng(const std::string& png)
{
    std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
    spng_ihdr header{};
    std::size_t size = 0;
    // The order matters: the buffer must be set before the header can be read, and the size
    // follows from the header. The chain stops at the first call that fails.
    if (spng_set_png_buffer(context.get(), png.data(), png.size()) != 0 || spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGB8, &size) != 0) {
        return std::nullopt;
    }
    // RGB8 takes three bytes a pixel with no padding between rows, which is the layout ImageView
    // assumes when it is given no row stride.
    std::vector<std::uint8_t> rgb(size);
    if (spng_decode_image(context.get(), rgb.data(), size, SPNG_FMT_RGB8, 0) != 0) {
        return std::nullopt;
    }
    const ZXing::ImageView view(rgb.data(), static_cast<int>(header.width), static_cast<int>(header.height),
                                ZXing::ImageFormat::RGB);
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid()) {
        return std::nullopt;
    }
    // Takes the bytes and not the decoded text, so no guess at a character set can alter a payload
    // such as "Mājas tīkls" before it is compared.
    return std::string(result.bytes().begin(), result.bytes().end());
}

// The expected payload is written out in each row, because here there is no window action to
// compare with.
struct FormCase {
    const char* name;
    void (*fill)(FormState&);
    const char* payload;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

const FormCase FORMS[] = {
    {"Wifi", [](FormState& s) { s.ssid = "Mājas tīkls"; s.password = "a;b"; }, "WIFI:T:WPA;S:Mājas tīkls;P:a\\;b;;;"},
    {"Url", [](FormState& s) { s.currentKind = QRKind::url; s.urlString = " example.lv "; }, "https://example.lv"},
    {"Tel", [](FormState& s) { s.currentKind = QRKind::telSms; s.phoneNumber = "+371 20000000"; }, "tel:+371 20000000"},
    // Typed with decimal commas, as the coordinate fields would rewrite them.
    {"Geo",
     [](FormState& s) {
         s.currentKind = QRKind::geo;
         s.latitude = withDecimalPoints("56,9496");
         s.longitude = withDecimalPoints(" 24,1052 ");
     },
     "geo:56.9496,24.1052"},
};

class QtFreePath : public testing::TestWithParam<FormCase> {};

// Follows one form through the whole path: payload, PNG, scan, file on disk and the bytes read
// back from it. The SVG is made from the same matrix but only checked for its opening tag.
TEST_P(QtFreePath, FormBecomesAFileThatReadsBackAsThePayload)
{
    FormState state;
    GetParam().fill(state);
    const CodeOutcome made = makeCode(state);
    const auto* code = std::get_if<CodeResult>(&made);
    // The message after << is evaluated only when the assertion fails, so std::get is reached only
    // when the variant does hold a CodeFailure.
    ASSERT_NE(code, nullptr) << std::get<CodeFailure>(made).message;
    EXPECT_EQ(code->payload, GetParam().payload);

    const std::optional<std::string> png = codePng(code->matrix);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(readPng(*png), std::optional<std::string>(code->payload));

    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char folder[] = "/tmp/kvikods-qt-free-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/kods.png";
    // An empty result means success. The folder is new, so ExistingFile::keep finds no earlier
    // file to protect.
    EXPECT_FALSE(atomicWriteFile(file, *png, ExistingFile::keep).has_value());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), *png);
    ::unlink(file.c_str());
    ::rmdir(folder);

    EXPECT_NE(makeSVG(code->matrix).find("<svg"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Forms, QtFreePath, testing::ValuesIn(FORMS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
