/*
 * Drives the content view with clicks and typing and checks which form is on screen, what the form
 * state records, and that typed text survives the switches. A table pairs each kind's button with
 * one field that stands for its form; the first two tests loop over it, while the others follow
 * particular fields. Every test gets a new fixture, so the defaults checked first hold only before
 * something is clicked. Text is checked both in the widget and in the form state, since the two
 * could drift apart.
 */
#include "widget_driver.h"

#include "ui/seg_button.h"
#include "ui/toggle_switch.h"

#include <QLineEdit>
#include <QTextEdit>

namespace kvikods::test {
namespace {

// One field that only its own kind shows.
struct KindCase {
    const char* button;
    const char* field;
    QRKind kind;
};

// The loops below see only the kinds listed here, so a new kind needs its own row. Its field must
// appear on no other form, because the tests expect it hidden under all the other rows.
const KindCase KINDS[] = {
    {"kindButton_wifi", "ssidField", QRKind::wifi},        {"kindButton_url", "urlField", QRKind::url},
    {"kindButton_text", "plainTextEdit", QRKind::text},    {"kindButton_telSms", "phoneNumberField", QRKind::telSms},
    {"kindButton_contact", "vOrgField", QRKind::contact},  {"kindButton_geo", "latitudeField", QRKind::geo},
};

TEST_F(ContentViewTest, FreshWindowShowsTheWifiForm)
{
    for (const KindCase& kind : KINDS) {
        // The comparison gives the expected value: true for the wifi row and false for the other
        // five.
        EXPECT_EQ(shown(kind.field), kind.kind == QRKind::wifi) << kind.field;
        EXPECT_EQ(named<SegButton>(view, kind.button)->isSelected(), kind.kind == QRKind::wifi) << kind.button;
    }
    EXPECT_TRUE(named<QAbstractButton>(view, "correctionSegment_Q")->isChecked());
    for (const char* other : {"correctionSegment_L", "correctionSegment_M", "correctionSegment_H"}) {
        EXPECT_FALSE(named<QAbstractButton>(view, other)->isChecked()) << other;
    }
    EXPECT_TRUE(named<QAbstractButton>(view, "securitySegment_WPA")->isChecked());
    EXPECT_EQ(named<QLineEdit>(view, "passwordField")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(named<ToggleSwitch>(view, "showPasswordSwitch")->isChecked());
    EXPECT_FALSE(named<QAbstractButton>(view, "hiddenCheckBox")->isChecked());
    EXPECT_FALSE(shown("smsBodyEdit"));
}

// Six clicks with six checks each cover 36 pairs, so a form left showing fails as surely as one
// that never appears. The first row clicks wifi while it is already selected, which must not
// deselect it.
TEST_F(ContentViewTest, EachKindButtonShowsOnlyItsForm)
{
    for (const KindCase& selected : KINDS) {
        click(selected.button);
        EXPECT_EQ(view.formState().currentKind, selected.kind);
        for (const KindCase& kind : KINDS) {
            EXPECT_EQ(shown(kind.field), kind.kind == selected.kind) << selected.button << " / " << kind.field;
            EXPECT_EQ(named<SegButton>(view, kind.button)->isSelected(), kind.kind == selected.kind);
        }
    }
}

TEST_F(ContentViewTest, SwitchingKindsKeepsWhatWasTyped)
{
    type("ssidField", QStringLiteral("Kafejnīca"));
    type("passwordField", QStringLiteral("slepens"));
    click("kindButton_url");
    type("urlField", QStringLiteral("piemērs.lv"));
    click("kindButton_text");
    type("plainTextEdit", QStringLiteral("Ābele"));
    click("kindButton_wifi");

    EXPECT_EQ(named<QLineEdit>(view, "ssidField")->text(), QStringLiteral("Kafejnīca"));
    EXPECT_EQ(named<QLineEdit>(view, "passwordField")->text(), QStringLiteral("slepens"));
    click("kindButton_url");
    EXPECT_EQ(named<QLineEdit>(view, "urlField")->text(), QStringLiteral("piemērs.lv"));
    click("kindButton_text");
    EXPECT_EQ(named<QTextEdit>(view, "plainTextEdit")->toPlainText(), QStringLiteral("Ābele"));
    EXPECT_EQ(view.formState().plainText, "Ābele");
}

// The body needs both the telSms kind and the SMS mode. Each is switched off and on again in turn,
// and neither may clear the text.
TEST_F(ContentViewTest, SmsBodyFollowsThePhoneModeAndKeepsItsText)
{
    click("kindButton_telSms");
    EXPECT_TRUE(named<SegButton>(view, "phoneModeButton_tel")->isSelected());
    EXPECT_FALSE(shown("smsBodyEdit"));

    click("phoneModeButton_sms");
    // The steps below rely on this field being on screen, so a failure ends the test here.
    ASSERT_TRUE(shown("smsBodyEdit"));
    type("smsBodyEdit", QStringLiteral("Labdien, kā iet?"));

    click("kindButton_contact");
    EXPECT_FALSE(shown("smsBodyEdit"));
    click("kindButton_telSms");
    EXPECT_TRUE(shown("smsBodyEdit"));

    click("phoneModeButton_tel");
    EXPECT_FALSE(shown("smsBodyEdit"));
    EXPECT_EQ(view.formState().currentPhoneMode, PhoneMode::tel);
    click("phoneModeButton_sms");
    EXPECT_TRUE(shown("smsBodyEdit"));
    EXPECT_EQ(named<QTextEdit>(view, "smsBodyEdit")->toPlainText(), QStringLiteral("Labdien, kā iet?"));
    EXPECT_EQ(view.formState().smsBody, "Labdien, kā iet?");
}

TEST_F(ContentViewTest, ShowPasswordSwapsMaskingAndKeepsTheValue)
{
    // The same pointer is used before and after both clicks, so the line edit must change its echo
    // mode in place and not be replaced.
    auto* password = named<QLineEdit>(view, "passwordField");
    type("passwordField", QStringLiteral("pa$$ē;"));

    click("showPasswordSwitch");
    EXPECT_TRUE(view.formState().showPassword);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(password->text(), QStringLiteral("pa$$ē;"));

    click("showPasswordSwitch");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->text(), QStringLiteral("pa$$ē;"));
    EXPECT_EQ(view.formState().password, "pa$$ē;");
}

TEST_F(ContentViewTest, TextFieldsGrowWithTheirLinesUpToTheirLimit)
{
    click("kindButton_text");
    auto* text = named<QTextEdit>(view, "plainTextEdit");
    // Measured while the field is empty, so this is its minimum height, which a fourth line must
    // exceed.
    const int threeLines = text->height();
    type("plainTextEdit", QStringLiteral("1\n2\n3\n4"));
    const int fourLines = text->height();
    EXPECT_GT(fourLines, threeLines);
    // Typing continues after the earlier text: four lines plus five make nine. That is already
    // past the six-line limit, so the tenth line must leave the height alone.
    type("plainTextEdit", QStringLiteral("\n5\n6\n7\n8\n9"));
    const int nineLines = text->height();
    EXPECT_GT(nineLines, fourLines);
    type("plainTextEdit", QStringLiteral("\n10"));
    EXPECT_EQ(text->height(), nineLines) << "beyond six lines the field scrolls instead of growing";
    EXPECT_EQ(view.formState().plainText, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
}

TEST_F(ContentViewTest, TypedTextKeepsNoBreakSpaces)
{
    click("kindButton_text");
    type("plainTextEdit", QStringLiteral("a\u00A0b"));
    // U+00A0 is the bytes C2 A0 in UTF-8. The literal is split because a hex escape takes in every
    // hex digit that follows, and "b" is one. QTextEdit::toPlainText() turns this character into a
    // plain space, so a state filled from it would fail here.
    EXPECT_EQ(view.formState().plainText, "a\xC2\xA0"
                                          "b");
}

} // namespace
} // namespace kvikods::test
