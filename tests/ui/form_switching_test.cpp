// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include "compose/field_table.h"
#include "ui/growing_text_edit.h"
#include "ui/kind_forms.h"
#include "ui/seg_button.h"
#include "ui/segmented_picker.h"
#include "ui/toggle_switch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <type_traits>

namespace kvikods::test {
namespace {

// One field that only its own kind shows.
struct KindCase {
    const char* button;
    const char* field;
    QRKind kind;
};

// The two tests that loop over this table cover just the kinds with a row here. smsBodyEdit has no
// place in it, because its visibility depends on the phone mode as well as the kind.
const KindCase KINDS[] = {
    {"kindButton_wifi", "ssidField", QRKind::wifi},        {"kindButton_url", "urlField", QRKind::url},
    {"kindButton_text", "plainTextEdit", QRKind::text},    {"kindButton_telSms", "phoneNumberField", QRKind::telSms},
    {"kindButton_contact", "vOrgField", QRKind::contact},  {"kindButton_geo", "latitudeField", QRKind::geo},
};

TEST_F(ContentViewTest, FreshWindowShowsTheWifiForm)
{
    for (const KindCase& kind : KINDS) {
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

// Checks all six fields after each of the six clicks, 36 pairs, so a form left visible by an
// earlier click is caught. The first row is the kind already selected, so pressing a selected
// button must leave it selected.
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

    // The password field is read as well, since one form must bring back all its fields and not
    // just the first.
    EXPECT_EQ(named<QLineEdit>(view, "ssidField")->text(), QStringLiteral("Kafejnīca"));
    EXPECT_EQ(named<QLineEdit>(view, "passwordField")->text(), QStringLiteral("slepens"));
    click("kindButton_url");
    EXPECT_EQ(named<QLineEdit>(view, "urlField")->text(), QStringLiteral("piemērs.lv"));
    click("kindButton_text");
    EXPECT_EQ(named<QTextEdit>(view, "plainTextEdit")->toPlainText(), QStringLiteral("Ābele"));
    // The widget may hold the text while the state has lost it, so both are compared.
    EXPECT_EQ(view.formState().plainText, "Ābele");
}

TEST_F(ContentViewTest, SmsBodyFollowsThePhoneModeAndKeepsItsText)
{
    click("kindButton_telSms");
    EXPECT_TRUE(named<SegButton>(view, "phoneModeButton_tel")->isSelected());
    EXPECT_FALSE(shown("smsBodyEdit"));

    click("phoneModeButton_sms");
    ASSERT_TRUE(shown("smsBodyEdit"));
    type("smsBodyEdit", QStringLiteral("Labdien, kā iet?"));

    // The mode is still SMS here; the body has to disappear with its form, not because the mode
    // changed.
    click("kindButton_contact");
    EXPECT_FALSE(shown("smsBodyEdit"));
    click("kindButton_telSms");
    // No second click on the mode button: the mode outlives the visit to another kind.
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
    auto* password = named<QLineEdit>(view, "passwordField");
    // The value has a non-ASCII letter and a semicolon, which must come back from the state as
    // typed, with no escaping.
    type("passwordField", QStringLiteral("pa$$ē;"));

    click("showPasswordSwitch");
    EXPECT_TRUE(view.formState().showPassword);
    // The echo mode changes just how the text is drawn, so the same widget must keep its text
    // through both clicks.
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
    // Measured while the field is still empty, so this is its smallest height.
    const int threeLines = text->height();
    type("plainTextEdit", QStringLiteral("1\n2\n3\n4"));
    const int fourLines = text->height();
    EXPECT_GT(fourLines, threeLines);
    type("plainTextEdit", QStringLiteral("\n5\n6\n7\n8\n9"));
    const int nineLines = text->height();
    EXPECT_GT(nineLines, fourLines);
    type("plainTextEdit", QStringLiteral("\n10"));
    // The tenth line must not change the height, which shows that the limit was reached by line
    // nine. The text check below makes sure that the lines out of view are still in the state.
    EXPECT_EQ(text->height(), nineLines) << "beyond six lines the field scrolls instead of growing";
    EXPECT_EQ(view.formState().plainText, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
}

TEST_F(ContentViewTest, TypedTextKeepsNoBreakSpaces)
{
    click("kindButton_text");
    type("plainTextEdit", QStringLiteral("a\u00A0b"));
    // QTextEdit's toPlainText turns no-break spaces into plain ones, so the state cannot simply be
    // filled from it. The literal is in two pieces because b is a hex digit: written together, the
    // escape would swallow it.
    EXPECT_EQ(view.formState().plainText, "a\xC2\xA0"
                                          "b");
}

// Gives the field's widget the user's value for it, as an edit would.
void editAsUser(const FieldWidget& shown)
{
    if (auto* area = dynamic_cast<GrowingTextEdit*>(shown.widget)) {
        // The comma tests the decimal rule and the letter Ā the conversion to UTF-8.
        // expectedAfterEdit spells out the result of this same text, so change them together.
        area->setTypedText(QStringLiteral("1,5 Ā"));
    } else if (auto* edit = dynamic_cast<QLineEdit*>(shown.widget)) {
        // setText emits textChanged but not textEdited, and emits nothing if the text is already
        // the same. The test therefore redraws the widget from a fresh state before editing it
        // again.
        edit->setText(QStringLiteral("1,5 Ā"));
    } else if (auto* picker = dynamic_cast<SegmentedPicker*>(shown.widget)) {
        // The last segment has to stand for the last value in allCases, which is what
        // expectedAfterEdit returns.
        picker->segment(picker->count() - 1)->click();
    } else if (auto* button = dynamic_cast<QAbstractButton*>(shown.widget)) {
        // One click flips the value, so the expected "1" holds just for a field that starts out
        // false.
        button->click();
    } else {
        // A new sort of widget in the table fails here until it gets a branch of its own.
        ADD_FAILURE() << shown.field->name << ": not a widget a field can be";
    }
}

// What editAsUser leaves in the member, as text: the last case of a choice.
std::string expectedAfterEdit(const FormFieldEntry& field)
{
    // The entry holds a pointer to a FormState member in a variant; visiting it gives the member's
    // type, and the type picks the branch. With the decimal rule "1,5 Ā" becomes "1.5 Ā", without
    // it the comma stays.
    return std::visit(
        [&field](auto member) -> std::string {
            using Value = std::remove_cvref_t<decltype(FormState{}.*member)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return field.rule == TextRule::decimalPoint ? "1.5 Ā" : "1,5 Ā";
            } else if constexpr (std::is_same_v<Value, bool>) {
                return "1";
            } else {
                return std::string(rawValue(allCases<Value>().back()));
            }
        },
        field.member);
}

std::string memberText(const FormState& state, const FormFieldEntry& field)
{
    // Turns strings, flags and choices alike into text, so that the test can compare two states
    // field by field without knowing the types. Flags read "1" or "0", the same spelling
    // expectedAfterEdit uses.
    return std::visit(
        [&state](auto member) -> std::string {
            const auto& value = state.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                return value ? "1" : "0";
            } else {
                return std::string(rawValue(value));
            }
        },
        field.member);
}

// The field table names each kind field once; the window must show every one
// of them, in a widget that writes that member and nothing else, and redraw
// it from the state.
TEST(KindFormsTest, EveryKindFieldOfTheTableHasOneWidgetThatWritesItsMember)
{
    QWidget parent;
    FormState state;
    int changes = 0;
    // The callback counts the reported changes; state and changes are declared before the forms
    // that refer to them.
    KindForms forms = KindForms::build(&parent, state, [&changes] { ++changes; });
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.kinds.isEvery()) continue; // the caption and level rows are not a kind's
        // Compares addresses, not names: a widget must point at the entry in FORM_FIELDS itself,
        // and a copy of the entry would count as missing.
        const auto count = std::count_if(forms.fields.begin(), forms.fields.end(),
                                         [&field](const FieldWidget& shown) { return shown.field == &field; });
        // Zero means that the window lacks the field, two that it shows it twice.
        ASSERT_EQ(count, 1) << field.name << ": widgets showing it";
    }
    for (const FieldWidget& shown : forms.fields) {
        const FormFieldEntry& field = *shown.field;
        // A copy of the whole state, so that a stray write to another member can be told from the
        // value it had before.
        const FormState before = state;
        const int changesBefore = changes;
        editAsUser(shown);
        EXPECT_EQ(memberText(state, field), expectedAfterEdit(field)) << field.name;
        EXPECT_EQ(changes, changesBefore + 1) << field.name;
        // No other field took the edit.
        for (const FormFieldEntry& other : FORM_FIELDS) {
            // This loop includes the caption and level rows skipped above, so an edit in a kind's
            // form may not touch those either.
            if (&other != &field) {
                EXPECT_EQ(memberText(state, other), memberText(before, other)) << field.name << " wrote " << other.name;
            }
        }
        // Redrawn from a fresh state, the widget shows the fresh value, so the
        // same edit is a change again.
        state = FormState{};
        forms.refresh(state);
        editAsUser(shown);
        EXPECT_EQ(memberText(state, field), expectedAfterEdit(field)) << field.name << " after a redraw";
        // The first edit and the second count one each, which leaves none for the redraw: refresh
        // must not report its own writes to the widgets as changes.
        EXPECT_EQ(changes, changesBefore + 2) << field.name << " after a redraw";
        state = FormState{};
        // The next widget in the loop starts from default values again, as its expected result
        // assumes.
        forms.refresh(state);
    }
}

} // namespace
} // namespace kvikods::test
