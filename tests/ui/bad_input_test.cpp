// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile input through the real window: huge pastes, characters that are
// easy to mishandle (combining marks, ZWJ emoji, direction marks, NUL) and
// captions far taller or wider than the code. Each case must end in the
// ordinary outcome for its payload, keep the picture within a sane size and
// leave the window working.

#include "widget_driver.h"

#include "qr_reader.h"
#include "render/caption_layout.h"
#include "render/qr_image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

namespace kvikods::test {
namespace {

using namespace std::string_literals;

const char* const IMAGING_FAILED = "Neizdevās izveidot QR.";
constexpr int QUIET_ZONE = 48;
// The tallest caption block (8192 px) and its two 6-px margins.
constexpr int TALLEST_BAND = 8192 + 12;
// No case here may give a picture taller than this.
constexpr int HEIGHT_BOUND = 10000;

// How the input gets into the window.
struct Step {
    enum Kind { click, type, paste } kind;
    const char* target;
    QString text;
};

Step clickOn(const char* button) { return {Step::click, button, {}}; }
// One key press per character, Return for "\n".
Step typeInto(const char* field, const QString& text) { return {Step::type, field, text}; }
// Select all, then Ctrl+V from the clipboard: the path a real paste takes,
// and the only one that carries NUL (text widgets refuse it as a key).
Step pasteInto(const char* field, const QString& text) { return {Step::paste, field, text}; }

struct Caption {
    QString text; // the caption the window must draw
    double size;
};

struct BadInputCase {
    const char* name;
    std::vector<Step> steps;
    const char* error; // nullptr: a code is made
    std::string payload;
    std::optional<Caption> caption{};
    // Lines the caption band must hold at least: proof that the caption is the text as typed.
    int captionLines = 0;
    bool captionCut = false; // taller than the tallest block
    std::vector<std::pair<const char*, QString>> fieldsAfter{};
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

// Latvian lines with emoji, joined by line breaks, at least 1 MiB of UTF-8,
// with nothing at either end for trimming to take away.
QString megabyteText()
{
    const QString line = QStringLiteral("Rinda ar garumzīmēm āčēģīķļņšūž un 😀 emocijzīmi, cipari 0123456789");
    const auto lineBytes = line.toUtf8().size() + 1;
    const int lines = static_cast<int>((1 << 20) / lineBytes) + 1;
    QString text = QString(line + QLatin1Char('\n')).repeated(lines);
    text.chop(1);
    return text;
}

// Text from UTF-8 that may hold NUL bytes.
QString fromBytes(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string utf8(const QString& text) { return text.toStdString(); }

const QString MEGABYTE_TEXT = megabyteText();
const QString LONGEST_SSID = QStringLiteral("Kafejnīca-").repeated(3277).left(32767); // the field's limit
const QString COMBINING_MARKS = QStringLiteral("\u0301\u0308\u0327\u0304\u030C\u0323\u0306\u030A\u0328\u0303");
const QString FAMILY = QStringLiteral("👨‍👩‍👧‍👦");
const QString TECHNOLOGIST = QStringLiteral("👩🏽‍💻");
const QString EMOJI_41 = QString(FAMILY + TECHNOLOGIST).repeated(20) + FAMILY; // 41 grapheme clusters
const QString EMOJI_40 = QString(FAMILY + TECHNOLOGIST).repeated(20);
const QString RTL_MIXED = QStringLiteral("\u200Fשלום, pasaule!\u200E \u202Bمرحبا\u202C");
const QString DIRECTION_MARKS_ONLY = QStringLiteral("\u200F\u200E\u200F");
const QString COMMAS = QString(10000, QLatin1Char(','));
const QString FULL_STOPS = QString(10000, QLatin1Char('.'));
const QString DIGITS_200 = QLatin1Char('1') + QString(199, QLatin1Char('0'));
const QString FORTY_BREAKS = QString(40, QLatin1Char('\n'));
const QString LONG_OVERRIDE = QStringLiteral("Mans tīkls ").repeated(9091).left(100000);
// The override field keeps 32,767 characters of a paste; the caption trims what it keeps.
const QString KEPT_OVERRIDE = LONG_OVERRIDE.left(32767).trimmed();
const QString TALL_SSID = QStringLiteral("Kafejnīca") + QString(32758, QLatin1Char('\n'));
const QString TALL_OVERRIDE = QStringLiteral("Rinda\n").repeated(5000) + QStringLiteral("Beigas");

const BadInputCase CASES[] = {
    {"MegabyteOfText",
     {clickOn("kindButton_text"), pasteInto("plainTextEdit", MEGABYTE_TEXT)},
     IMAGING_FAILED,
     utf8(MEGABYTE_TEXT)},
    // 36,063 bytes: far more than version 40 holds at any level (2,953 bytes at L).
    {"LongestNetworkName",
     {pasteInto("ssidField", LONGEST_SSID)},
     IMAGING_FAILED,
     "WIFI:T:WPA;S:" + utf8(LONGEST_SSID) + ";P:;;;",
     {},
     0,
     false,
     {{"ssidField", LONGEST_SSID}}},
    // A run of marks with no base is one cluster, so the caption is all of it.
    {"OnlyCombiningMarks",
     {clickOn("kindButton_text"), clickOn("showLabelCheckBox"), typeInto("plainTextEdit", COMBINING_MARKS)},
     nullptr,
     utf8(COMBINING_MARKS),
     Caption{COMBINING_MARKS, 18}},
    // Typed one code point at a time; the caption stops after 40 whole clusters.
    {"ZwjEmojiSequences",
     {clickOn("kindButton_text"), clickOn("showLabelCheckBox"), typeInto("plainTextEdit", EMOJI_41)},
     nullptr,
     utf8(EMOJI_41),
     Caption{EMOJI_40, 18}},
    {"RightToLeftWithMarks",
     {clickOn("kindButton_text"), clickOn("showLabelCheckBox"), typeInto("plainTextEdit", RTL_MIXED)},
     nullptr,
     utf8(RTL_MIXED),
     Caption{RTL_MIXED, 18}},
    // Direction marks are format characters, not white space.
    {"OnlyDirectionMarks",
     {clickOn("kindButton_text"), typeInto("plainTextEdit", DIRECTION_MARKS_ONLY)},
     nullptr,
     utf8(DIRECTION_MARKS_ONLY)},
    // Trimming takes the spaces and the line break; the NULs are characters and stay.
    {"NulInsideText",
     {clickOn("kindButton_text"), pasteInto("plainTextEdit", fromBytes("  \0a\0b\0 \n"s))},
     nullptr,
     "\0a\0b\0"s},
    {"OnlyNuls", {clickOn("kindButton_text"), pasteInto("plainTextEdit", fromBytes("\0\0\0"s))}, nullptr, "\0\0\0"s},
    {"NulInNetworkName",
     {clickOn("showLabelCheckBox"), pasteInto("ssidField", fromBytes("\0Tīkls\0"s))},
     nullptr,
     "WIFI:T:WPA;S:\0Tīkls\0;P:;;;"s,
     Caption{fromBytes("\0Tīkls\0"s), 18}},
    // Only the digits stay; a number of 200 digits is beyond int64, so it reads as 18.
    {"FontSizeOf200Digits",
     {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox"),
      pasteInto("labelFontSizeField", QStringLiteral("izmērs ") + DIGITS_200 + QStringLiteral(" pt"))},
     nullptr,
     "WIFI:T:WPA;S:Kafejnīca;P:;;;",
     Caption{QStringLiteral("Kafejnīca"), 18},
     0,
     false,
     {{"labelFontSizeField", DIGITS_200}}},
    // "geo:", 10,000 full stops, ",", 10,000 full stops: 20,005 bytes, over the 1,663 of level Q.
    {"TenThousandCommas",
     {clickOn("kindButton_geo"), pasteInto("latitudeField", COMMAS), pasteInto("longitudeField", COMMAS)},
     IMAGING_FAILED,
     "geo:" + utf8(FULL_STOPS) + "," + utf8(FULL_STOPS),
     {},
     0,
     false,
     {{"latitudeField", FULL_STOPS}, {"longitudeField", FULL_STOPS}}},
    // The payload is trimmed, the automatic caption is not: 40 line breaks at 96 px.
    {"FortyLineBreakCaption",
     {clickOn("kindButton_text"), pasteInto("plainTextEdit", FORTY_BREAKS + QStringLiteral("Sveiki")),
      clickOn("showLabelCheckBox"), pasteInto("labelFontSizeField", QStringLiteral("96"))},
     nullptr,
     "Sveiki",
     Caption{FORTY_BREAKS, 96},
     41}, // 40 line breaks end 40 lines and start one more
    {"HundredThousandCharacterOverride",
     {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox"),
      pasteInto("labelTextOverrideField", LONG_OVERRIDE)},
     nullptr,
     "WIFI:T:WPA;S:Kafejnīca;P:;;;",
     Caption{KEPT_OVERRIDE, 18}},
    // A short payload but a caption of 32,759 lines: the band stops at the tallest block.
    {"NetworkNameWithTrailingLineBreaks",
     {pasteInto("ssidField", TALL_SSID), clickOn("showLabelCheckBox"),
      pasteInto("labelFontSizeField", QStringLiteral("96"))},
     nullptr,
     "WIFI:T:WPA;S:Kafejnīca;P:;;;",
     Caption{TALL_SSID, 96},
     0,
     true},
    {"OverrideOf5001Lines",
     {typeInto("ssidField", QStringLiteral("Kafejnīca")), clickOn("showLabelCheckBox"),
      pasteInto("labelFontSizeField", QStringLiteral("96")), pasteInto("labelTextOverrideField", TALL_OVERRIDE)},
     nullptr,
     "WIFI:T:WPA;S:Kafejnīca;P:;;;",
     Caption{TALL_OVERRIDE, 96},
     0,
     true},
};

class BadInput : public ContentViewTest, public ::testing::WithParamInterface<BadInputCase> {
protected:
    void run(const Step& step)
    {
        switch (step.kind) {
        case Step::click: click(step.target); break;
        case Step::type: type(step.target, step.text); break;
        case Step::paste:
            QApplication::clipboard()->setText(step.text);
            QTest::keyClick(widget(step.target), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(widget(step.target), Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }

    void expectErrorLine(const char* error)
    {
        ASSERT_EQ(view.formState().errorText.has_value(), error != nullptr);
        EXPECT_EQ(shown("errorLine"), error != nullptr);
        if (error != nullptr) {
            EXPECT_EQ(*view.formState().errorText, error);
            EXPECT_EQ(named<QLabel>(view, "errorLine")->text(), QString::fromUtf8(error));
        }
    }
};

TEST_P(BadInput, EndsInTheOutcomeOfItsPayloadAndLeavesTheWindowWorking)
{
    const BadInputCase& c = GetParam();
    for (const Step& step : c.steps) {
        run(step);
    }
    for (const auto& [field, text] : c.fieldsAfter) {
        EXPECT_TRUE(named<QLineEdit>(view, field)->text() == text) << field << " holds something else";
    }
    generate();

    expectErrorLine(c.error);
    EXPECT_TRUE(view.formState().lastPayloadPreview == c.payload) << "payload of "
                                                                  << view.formState().lastPayloadPreview.size()
                                                                  << " bytes, wanted " << c.payload.size();
    ASSERT_EQ(view.qrImage().has_value(), c.error == nullptr);
    EXPECT_EQ(shown("previewImage"), c.error == nullptr);
    EXPECT_EQ(shown("previewPlaceholder"), c.error != nullptr);

    if (view.qrImage()) {
        const QImage& image = *view.qrImage();
        const QImage code = addQuietZone(*generateQRImage(c.payload, view.formState().correctionLevel), QUIET_ZONE);
        ASSERT_EQ(image.width(), code.width());
        EXPECT_EQ(readQRCode(image.copy(0, 0, code.width(), code.height())), std::optional<std::string>(c.payload));
        const int band = image.height() - code.height();
        if (c.caption) {
            EXPECT_TRUE(image == drawLabelBelow(code, c.caption->text, c.caption->size)) << "not the caption wanted";
            EXPECT_LE(band, TALLEST_BAND);
            EXPECT_LT(image.height(), HEIGHT_BOUND);
            if (c.captionCut) {
                EXPECT_EQ(band, TALLEST_BAND);
                // Cut inside the block: the bottom margin stays white.
                const QImage bottom = image.copy(0, image.height() - CAPTION_MARGIN, image.width(), CAPTION_MARGIN);
                QImage white(bottom.size(), bottom.format());
                white.fill(Qt::white);
                EXPECT_TRUE(bottom == white);
            }
            if (c.captionLines > 0) {
                const qreal lineSpacing = QFontMetricsF(captionFont(c.caption->size)).lineSpacing();
                EXPECT_GE(band, static_cast<int>(c.captionLines * lineSpacing));
            }
        } else {
            EXPECT_EQ(band, 0);
        }
    }

    // The payload is there to copy whenever one was built, byte for byte.
    click("copyPayloadButton");
    ASSERT_EQ(desktop.copiedTexts.size(), 1u);
    EXPECT_TRUE(desktop.copiedTexts[0].toStdString() == c.payload);

    // An ordinary press right after works as always.
    click("kindButton_url");
    run(pasteInto("urlField", QStringLiteral("piemērs.lv")));
    generate();
    expectErrorLine(nullptr);
    ASSERT_TRUE(view.qrImage().has_value());
    EXPECT_EQ(readQRCode(*view.qrImage()), std::optional<std::string>("https://piemērs.lv"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Undo in a masked field clears it without Qt calling it an edit; the
// password must go from the code as it went from the screen.
TEST_F(ContentViewTest, UndoInTheMaskedPasswordFieldForgetsThePassword)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    type("passwordField", QStringLiteral("slepens"));
    QTest::keyClick(widget("passwordField"), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(named<QLineEdit>(view, "passwordField")->text(), QString());
    generate();
    EXPECT_EQ(view.formState().lastPayloadPreview, "WIFI:T:WPA;S:Kafejnīca;P:;;;");
}

} // namespace
} // namespace kvikods::test
