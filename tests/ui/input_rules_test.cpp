// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include <QLineEdit>
#include <QTest>

namespace kvikods::test {
namespace {

// Types and pastes into the window's fields, then compares the text in the widget, the string in
// the form state and the cursor position. One parameterised suite covers rules that rewrite text
// as it goes in, the other what Return does to a web address. Each test clicks a kind button
// first, to bring up the form it needs. Expected texts are UTF-8 literals, turned into QString
// here for the widget and compared as bytes with the state.
QString utf8(const char* text) { return QString::fromUtf8(text); }

struct TypingCase {
    const char* name;
    const char* kindButton;
    bool captionOn;
    const char* field;
    // Points at the state string the field feeds, so one test body can check any field.
    std::string FormState::*member;
    const char* before; // typed into the emptied field first
    int cursorAt;       // where the cursor goes next; -1 leaves it at the end
    const char* typed;
    bool asPaste;       // all of `typed` in one edit
    const char* expected;
    // Counted in UTF-16 units, not bytes: "ziemeļi 56,9 ā" ends at 7 + 1 + 4 + 1 + 1 = 14.
    int expectedCursor;
};

// GoogleTest finds this by the argument's namespace and prints the case name in messages; without
// it the struct is dumped as bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingRule : public ContentViewTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingRule, RewritesAsTheUserTypes)
{
    const TypingCase& c = GetParam();
    click(c.kindButton);
    // The click toggles the box, so this counts on the caption being off at the start.
    if (c.captionOn) {
        click("showLabelCheckBox");
    }
    auto* field = named<QLineEdit>(view, c.field);
    ASSERT_NE(field, nullptr);
    // Select all and delete, so a value the field starts with cannot mix with the case's text.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, utf8(c.before));
    // Must follow the typing above, which moves the cursor. With "241139" and 2, the comma lands
    // after "24" and gives "24.1139".
    if (c.cursorAt >= 0) {
        field->setCursorPosition(c.cursorAt);
    }
    if (c.asPaste) {
        pasteText(field, utf8(c.typed));
    } else {
        typeText(field, utf8(c.typed));
    }

    EXPECT_EQ(field->text(), utf8(c.expected));
    EXPECT_EQ(view.formState().*c.member, std::string(c.expected));
    // QLineEdit::setText moves the cursor to the end, so a rewrite has to put it back: "x5" typed
    // after the 1 of "18" gives "158" with the cursor at 2, not 3.
    EXPECT_EQ(field->cursorPosition(), c.expectedCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypingRule,
    ::testing::Values(
        TypingCase{"LatitudeCommaBecomesStop", "kindButton_geo", false, "latitudeField", &FormState::latitude, "",
                   -1, "56,9515", false, "56.9515", 7},
        TypingCase{"LatitudePasteChangesEveryComma", "kindButton_geo", false, "latitudeField", &FormState::latitude,
                   "", -1, "1,2,3", true, "1.2.3", 5},
        TypingCase{"LongitudeCommaInTheMiddleKeepsCursor", "kindButton_geo", false, "longitudeField",
                   &FormState::longitude, "241139", 2, ",", false, "24.1139", 3},
        TypingCase{"LatitudeLeavesOtherTextAlone", "kindButton_geo", false, "latitudeField", &FormState::latitude,
                   "", -1, "ziemeļi 56,9 ā", false, "ziemeļi 56.9 ā", 14},
        TypingCase{"FontSizeDropsALetterBetweenDigits", "kindButton_wifi", true, "labelFontSizeField",
                   &FormState::labelFontSize, "", -1, "1a8", false, "18", 2},
        TypingCase{"FontSizeLatvianLetterAloneLeavesEmpty", "kindButton_wifi", true, "labelFontSizeField",
                   &FormState::labelFontSize, "", -1, "ā", false, "", 0},
        TypingCase{"FontSizeIsNotClampedWhileTyping", "kindButton_wifi", true, "labelFontSizeField",
                   &FormState::labelFontSize, "", -1, "500", false, "500", 3},
        TypingCase{"FontSizeLetterInTheMiddleKeepsCursor", "kindButton_wifi", true, "labelFontSizeField",
                   &FormState::labelFontSize, "18", 1, "x5", false, "158", 2},
        TypingCase{"FontSizePasteKeepsOnlyDigits", "kindButton_wifi", true, "labelFontSizeField",
                   &FormState::labelFontSize, "", -1, "2 4 pt", true, "24", 2},
        // Fields without a rule store exactly what was typed.
        TypingCase{"SsidKeepsCommasAndLetters", "kindButton_wifi", false, "ssidField", &FormState::ssid, "", -1,
                   "Kafejnīca, Rīga 2", false, "Kafejnīca, Rīga 2", 17}),
    [](const auto& info) { return std::string(info.param.name); });

struct SubmitCase {
    const char* name;
    const char* typed;
    const char* expected;
};

void PrintTo(const SubmitCase& c, std::ostream* os) { *os << c.name; }

class WebAddressSubmit : public ContentViewTest, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(WebAddressSubmit, ReturnPutsHttpsInFront)
{
    click("kindButton_url");
    auto* field = named<QLineEdit>(view, "urlField");
    ASSERT_NE(field, nullptr);
    // Nothing is cleared first, so the cases rely on the address field starting empty.
    typeText(field, utf8(GetParam().typed));
    QTest::keyClick(field, Qt::Key_Return);

    const QString expected = utf8(GetParam().expected);
    EXPECT_EQ(field->text(), expected);
    EXPECT_EQ(view.formState().urlString, expected.toStdString());
    // The cursor stays after the character it followed.
    EXPECT_EQ(field->cursorPosition(), expected.size());
    // Return only rewrites the field; it does not generate.
    EXPECT_FALSE(view.qrImage().has_value());
    EXPECT_FALSE(view.formState().errorText.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WebAddressSubmit,
    ::testing::Values(SubmitCase{"PlainName", "abc", "https://abc"},
                      SubmitCase{"LeadingSpaceIsKept", " piemērs.lv", "https:// piemērs.lv"},
                      SubmitCase{"Empty", "", "https://"},
                      SubmitCase{"UpperCaseHttpUnchanged", "HTTP://ABC", "HTTP://ABC"},
                      SubmitCase{"HttpWithoutColonUnchanged", "httpabc", "httpabc"},
                      SubmitCase{"FtpGetsPrefix", "ftp:abc", "https://ftp:abc"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentViewTest, SecondReturnDoesNotPrefixAgain)
{
    click("kindButton_url");
    auto* field = named<QLineEdit>(view, "urlField");
    typeText(field, QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("https://abc"));
}

} // namespace
} // namespace kvikods::test
