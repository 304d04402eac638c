// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/payload.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

namespace kvikods {
namespace {

// Checks buildPayload, escapeWiFi and sanitizeVCard against tables of inputs and exact expected
// strings. A builder row names a kind and a function that fills a fresh FormState; buildPayload
// turns that state into a Payload or a ValidationMessage, and one parameterised test compares both
// the alternative and its text. Two plain tests then loop over the kinds to show that a payload
// depends on its own kind's fields alone and that a blank form gives a marked message. The escape
// tables pin the character rules by themselves, so a failure there explains failures in the Wi-Fi
// and contact rows. Rows share no state and can run in any order.
constexpr const char* CRLF = "\r\n";

// Rows name the kind and fill in only the fields they are about.
struct PayloadRow {
    // Becomes part of the GoogleTest test name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    QRKind kind;
    // A plain function pointer, so only lambdas without captures convert to it.
    void (*fill)(FormState&);
    PayloadResult expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PayloadRow. Without it a failure would show the row as raw bytes.
void PrintTo(const PayloadRow& row, std::ostream* os) { *os << row.name; }

// Starts from a default FormState, so a field that a row leaves out tests the default. WpaHidden,
// for one, sets no security and still expects "T:WPA", and CallKeepsInnerSpaces sets no phone mode
// and expects "tel:".
FormState stateOf(const PayloadRow& row)
{
    FormState state;
    state.currentKind = row.kind;
    row.fill(state);
    return state;
}

// The generic lambda compiles only while both alternatives have a "text" member of the same type,
// as std::visit needs one return type.
std::string textOf(const PayloadResult& result)
{
    return std::visit([](const auto& value) { return value.text; }, result);
}

class BuildPayloadTest : public testing::TestWithParam<PayloadRow> {};

TEST_P(BuildPayloadTest, GivesPayloadOrMessage)
{
    const PayloadRow& row = GetParam();
    const PayloadResult result = buildPayload(stateOf(row));
    // The text alone can't tell a payload from a message with the same wording, so the alternative
    // is compared too. EXPECT rather than ASSERT lets the text difference be reported as well.
    EXPECT_EQ(std::holds_alternative<Payload>(result), std::holds_alternative<Payload>(row.expected))
        << "a payload and a message were mixed up";
    EXPECT_EQ(textOf(result), textOf(row.expected));
}

// Gives the last part of the test name, as in
// WiFi/BuildPayloadTest.GivesPayloadOrMessage/WpaHidden, so that a single row can be picked with a
// filter instead of an index.
std::string rowName(const testing::TestParamInfo<PayloadRow>& info)
{
    return info.param.name;
}

// Joins vCard lines with CRLF between them and none after the last, so these rows also pin that a
// payload ends right at "END:VCARD".
std::string lines(std::initializer_list<std::string> parts)
{
    std::string joined;
    for (const std::string& part : parts) {
        // Looks at the text so far and not at a position, so empty parts at the front would add no
        // line break: {"", "a"} gives "a".
        if (!joined.empty()) joined += CRLF;
        joined += part;
    }
    return joined;
}

// The expected order is T, S, P, H and then the closing semicolons. P is left out for an open
// network only, and H is written only for a hidden one.
const PayloadRow WIFI_ROWS[] = {
    {"OpenNetworkTrimmed", QRKind::wifi,
     [](FormState& s) {
         s.ssid = " Kafejnīca ";
         s.currentSecurity = Security::nopass;
     },
     Payload{"WIFI:T:nopass;S:Kafejnīca;;;"}},
    {"OpenHiddenNetwork", QRKind::wifi,
     [](FormState& s) {
         s.ssid = " Kafejnīca ";
         s.currentSecurity = Security::nopass;
         s.isHidden = true;
     },
     Payload{"WIFI:T:nopass;S:Kafejnīca;H:true;;;"}},
    {"OpenNetworkDropsTypedPassword", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Tīkls";
         // The form can still hold a password after the user switches to an open network; it must
         // not reach the code.
         s.password = "slepens";
         s.currentSecurity = Security::nopass;
     },
     Payload{"WIFI:T:nopass;S:Tīkls;;;"}},
    {"WpaPasswordAsTyped", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Mājas";
         // Spaces can be part of a password, so unlike the name it is not trimmed.
         s.password = " pa role ";
         s.currentSecurity = Security::WPA;
     },
     Payload{"WIFI:T:WPA;S:Mājas;P: pa role ;;;"}},
    {"WepEmptyPassword", QRKind::wifi,
     [](FormState& s) {
         // No password is set here. With WEP the field is still written, as an empty "P:", where
         // nopass leaves it out.
         s.ssid = "Birojs";
         s.currentSecurity = Security::WEP;
     },
     Payload{"WIFI:T:WEP;S:Birojs;P:;;;"}},
    {"WpaHidden", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "X";
         s.password = "p";
         s.isHidden = true;
     },
     Payload{"WIFI:T:WPA;S:X;P:p;H:true;;;"}},
    {"NameAndPasswordEscaped", QRKind::wifi,
     [](FormState& s) {
         // Both values go through the Wi-Fi escaping, since a bare ";" would end the field early:
         // a;b:c becomes a\;b\:c.
         s.ssid = "a;b:c";
         s.password = "p\"q,r\\";
     },
     Payload{"WIFI:T:WPA;S:a\\;b\\:c;P:p\\\"q\\,r\\\\;;;"}},
    {"BlankNameIsRejected", QRKind::wifi,
     [](FormState& s) {
         // Trimming takes line breaks and tabs as well as spaces, which leaves nothing here. The
         // password doesn't make up for a missing name.
         s.ssid = " \n\t ";
         s.password = "p";
     },
     ValidationMessage{"❗ Ievadi SSID."}},
};
// The prefix keeps this table's tests apart from the other instantiations of the same fixture, so
// each needs its own.
INSTANTIATE_TEST_SUITE_P(WiFi, BuildPayloadTest, testing::ValuesIn(WIFI_ROWS), rowName);

const PayloadRow URL_ROWS[] = {
    {"SchemeAdded", QRKind::url, [](FormState& s) { s.urlString = "abc"; }, Payload{"https://abc"}},
    {"UpperCaseSchemeKeptAsTyped", QRKind::url, [](FormState& s) { s.urlString = "  HTTPS://ABC  "; },
     Payload{"HTTPS://ABC"}},
    {"MixedCaseHttp", QRKind::url, [](FormState& s) { s.urlString = "hTtP://lv"; }, Payload{"hTtP://lv"}},
    {"OnlyFirstFourLettersLookedAt", QRKind::url, [](FormState& s) { s.urlString = "httpabc"; },
     Payload{"httpabc"}},
    {"OtherSchemeGetsHttps", QRKind::url, [](FormState& s) { s.urlString = "ftp:abc"; },
     Payload{"https://ftp:abc"}},
    {"ShorterThanFourLetters", QRKind::url, [](FormState& s) { s.urlString = "htt"; },
     Payload{"https://htt"}},
    {"UnicodeSpacesTrimmed", QRKind::url, [](FormState& s) { s.urlString = "\u00A0lvportals.lv\u3000\n"; },
     Payload{"https://lvportals.lv"}},
    {"BlankIsRejected", QRKind::url, [](FormState& s) { s.urlString = "\u2028 "; },
     ValidationMessage{"❗ Ievadi URL."}},
};
INSTANTIATE_TEST_SUITE_P(Url, BuildPayloadTest, testing::ValuesIn(URL_ROWS), rowName);

// Only the ends are trimmed, so the empty line between the two rows of text survives. U+200B is
// outside the trimmed class and makes a valid text of its own, while U+2029 is inside it and is
// rejected as blank.
const PayloadRow TEXT_ROWS[] = {
    {"InnerBreaksKept", QRKind::text, [](FormState& s) { s.plainText = "\n Rinda 1\n\nRinda 2 \n"; },
     Payload{"Rinda 1\n\nRinda 2"}},
    {"ZeroWidthSpaceIsText", QRKind::text, [](FormState& s) { s.plainText = "\u200B"; }, Payload{"\u200B"}},
    {"OnlyBreaksAreRejected", QRKind::text, [](FormState& s) { s.plainText = "\n\r\n\u2029"; },
     ValidationMessage{"❗ Ievadi tekstu."}},
    {"EmptyIsRejected", QRKind::text, [](FormState&) {}, ValidationMessage{"❗ Ievadi tekstu."}},
};
INSTANTIATE_TEST_SUITE_P(Text, BuildPayloadTest, testing::ValuesIn(TEXT_ROWS), rowName);

// The number is trimmed at its ends but keeps inner spaces. An SMS body is percent-encoded and
// never trimmed, and "?body=" appears only when the body is not empty.
const PayloadRow PHONE_ROWS[] = {
    {"CallKeepsInnerSpaces", QRKind::telSms, [](FormState& s) { s.phoneNumber = " +371 2000 0000 "; },
     Payload{"tel:+371 2000 0000"}},
    {"CallIgnoresBody", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::tel;
         s.phoneNumber = "112";
         // A body left over from SMS mode must not leak into a call code.
         s.smsBody = "x";
     },
     Payload{"tel:112"}},
    {"SmsWithoutBody", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
     },
     Payload{"sms:+37112345678"}},
    {"SmsLatvianBody", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
         // The comma and question mark pass unchanged, a space becomes %20, and "ā" is encoded
         // byte by byte from its UTF-8 form, C4 81.
         s.smsBody = "Labdien, kā iet?";
     },
     Payload{"sms:+37112345678?body=Labdien,%20k%C4%81%20iet?"}},
    {"SmsPercentSign", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         // A bare "%" would be read as the start of an escape, so it must turn into %25.
         s.smsBody = "100%";
     },
     Payload{"sms:1?body=100%25"}},
    {"SmsLineBreak", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         s.smsBody = "a\nb";
     },
     Payload{"sms:1?body=a%0Ab"}},
    {"SmsBodyOfSpacesIsNotEmpty", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         // The body is tested for emptiness as typed, so two spaces are sent as %20%20.
         s.smsBody = "  ";
     },
     Payload{"sms:1?body=%20%20"}},
    // "&" would start a new query parameter and "+" would arrive as a space;
    // the rest of the class, "=" and "?" included, stays as typed.
    {"SmsAmpersandAndPlusEncoded", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         s.smsBody = "a=1&b=2+3?";
     },
     Payload{"sms:1?body=a=1%26b=2%2B3?"}},
    {"SmsOtherMarksUnencoded", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         // Holds the marks of the query class except "&" and "+", the two that the builder encodes
         // on top of it.
         s.smsBody = "-._~!$'()*,;=:@/?";
     },
     Payload{"sms:1?body=-._~!$'()*,;=:@/?"}},
    {"BlankNumberRejectedForCall", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::tel;
         s.phoneNumber = " ";
     },
     ValidationMessage{"❗ Ievadi tālruņa numuru."}},
    {"BlankNumberRejectedForSms", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "\n";
         // A filled body doesn't rescue a blank number; the message is the same as for a call.
         s.smsBody = "x";
     },
     ValidationMessage{"❗ Ievadi tālruņa numuru."}},
};
INSTANTIATE_TEST_SUITE_P(Phone, BuildPayloadTest, testing::ValuesIn(PHONE_ROWS), rowName);

// Lines come in the order N, FN, ORG, TITLE, TEL, EMAIL, URL, and an empty field gets no line. N
// puts the last name before the first, FN the other way round. The phone is tested as typed, so
// two spaces are enough for a TEL line and a valid contact.
const PayloadRow CONTACT_ROWS[] = {
    {"NameOrganisationPhone", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Pirmais";
         s.vLastName = "Otrais";
         s.vOrg = "Organizācija";
         s.vPhone = "+37112345678";
     },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:Otrais;Pirmais;;;", "FN:Pirmais Otrais",
                    "ORG:Organizācija", "TEL;TYPE=CELL:+37112345678", "END:VCARD"})}},
    {"EveryFieldInOrder", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Anna";
         s.vLastName = "Bērziņa";
         s.vOrg = "SIA Koks";
         s.vTitle = "Vadītāja";
         s.vPhone = "+371 2";
         s.vEmail = "anna@koks.lv";
         s.vURL = "https://koks.lv";
     },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:Bērziņa;Anna;;;", "FN:Anna Bērziņa", "ORG:SIA Koks",
                    "TITLE:Vadītāja", "TEL;TYPE=CELL:+371 2", "EMAIL;TYPE=INTERNET:anna@koks.lv",
                    "URL:https://koks.lv", "END:VCARD"})}},
    {"OnlyPhone", QRKind::contact, [](FormState& s) { s.vPhone = "+37112345678"; },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "TEL;TYPE=CELL:+37112345678", "END:VCARD"})}},
    {"PhoneOfSpacesCountsAsTyped", QRKind::contact, [](FormState& s) { s.vPhone = "  "; },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "TEL;TYPE=CELL:  ", "END:VCARD"})}},
    {"SpaceAsFirstNameWritesNButNoFn", QRKind::contact,
     [](FormState& s) {
         // N is written because the first name is not empty as typed, but FN is dropped because
         // the full name is blank once trimmed. The e-mail is what makes this form valid.
         s.vFirstName = " ";
         s.vEmail = "a@b.lv";
     },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:; ;;;", "EMAIL;TYPE=INTERNET:a@b.lv", "END:VCARD"})}},
    {"OnlyLastName", QRKind::contact, [](FormState& s) { s.vLastName = "Otrais"; },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:Otrais;;;;", "FN:Otrais", "END:VCARD"})}},
    // The name test trims spaces only, so a line break alone is a name.
    {"LineBreakAsFirstNameIsAName", QRKind::contact, [](FormState& s) { s.vFirstName = "\n"; },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:; ;;;", "FN: ", "END:VCARD"})}},
    {"ValuesEscaped", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "a;b,c";
         // CR and LF are replaced one by one, so a CRLF gives two spaces. A raw break would end
         // the ORG line in the middle of its value.
         s.vOrg = "Rinda1\r\nRinda2";
         s.vTitle = "C:\\new";
     },
     Payload{lines({"BEGIN:VCARD", "VERSION:3.0", "N:;a\\;b\\,c;;;", "FN:a\\;b\\,c", "ORG:Rinda1  Rinda2",
                    "TITLE:C:\\\\new", "END:VCARD"})}},
    {"OnlyOrganisationIsRejected", QRKind::contact,
     [](FormState& s) {
         // Organisation, title and address don't identify a contact by themselves, so the form is
         // rejected although three fields are filled.
         s.vOrg = "SIA";
         s.vTitle = "Direktors";
         s.vURL = "https://x.lv";
     },
     ValidationMessage{"❗ Ievadi vismaz vārdu/uzvārdu vai tālruni/e-pastu."}},
    {"SpacesAndTabsOnlyAreRejected", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = " \t";
         // U+00A0 counts as white space too, so the joined name trims to nothing.
         s.vLastName = "\u00A0";
     },
     ValidationMessage{"❗ Ievadi vismaz vārdu/uzvārdu vai tālruni/e-pastu."}},
};
INSTANTIATE_TEST_SUITE_P(Contact, BuildPayloadTest, testing::ValuesIn(CONTACT_ROWS), rowName);

// Both values are trimmed and then copied as text. They are not parsed or checked for range, so
// "abc,xyz" passes, and a blank on either side gives one shared message.
const PayloadRow GEO_ROWS[] = {
    {"Trimmed", QRKind::geo,
     [](FormState& s) {
         s.latitude = " 56.9515 ";
         s.longitude = "24.1139";
     },
     Payload{"geo:56.9515,24.1139"}},
    {"NotParsed", QRKind::geo,
     [](FormState& s) {
         s.latitude = "abc";
         s.longitude = "xyz";
     },
     Payload{"geo:abc,xyz"}},
    {"MissingLongitude", QRKind::geo, [](FormState& s) { s.latitude = "56.9"; },
     ValidationMessage{"❗ Ievadi gan platumu (lat), gan garumu (lon)."}},
    {"BlankLatitude", QRKind::geo,
     [](FormState& s) {
         s.latitude = "\n";
         s.longitude = "24.1";
     },
     ValidationMessage{"❗ Ievadi gan platumu (lat), gan garumu (lon)."}},
};
INSTANTIATE_TEST_SUITE_P(Geo, BuildPayloadTest, testing::ValuesIn(GEO_ROWS), rowName);

// A state with every field filled, so that a kind reading the wrong field shows.
FormState everyFieldFilled()
{
    FormState s;
    s.ssid = "Tīkls";
    s.password = "parole";
    // WEP, like the hidden flag and the SMS mode below, differs from the FormState default; a
    // default value would hide a wrong read.
    s.currentSecurity = Security::WEP;
    s.isHidden = true;
    s.urlString = "lv.lv";
    s.plainText = "Teksts";
    s.currentPhoneMode = PhoneMode::sms;
    s.phoneNumber = "+371";
    s.smsBody = "Sveiki";
    s.vFirstName = "Jānis";
    s.vLastName = "Ozols";
    s.vOrg = "SIA";
    s.vTitle = "Galdnieks";
    // Differs from phoneNumber so that mixing up the two phone fields changes the payload.
    s.vPhone = "+372";
    s.vEmail = "j@o.lv";
    s.vURL = "o.lv";
    s.latitude = "56.9";
    s.longitude = "24.1";
    return s;
}

// Puts the other kinds' fields back to their defaults and leaves currentKind alone. A field added
// to FormState has to be added here and in everyFieldFilled, or the test below can't notice a kind
// that reads it wrongly.
void clearFieldsOtherThan(QRKind kind, FormState& state)
{
    // The source of the defaults, so that the enums and the flag follow FormState if its defaults
    // change.
    const FormState blank;
    if (kind != QRKind::wifi) {
        state.ssid = blank.ssid;
        state.password = blank.password;
        state.currentSecurity = blank.currentSecurity;
        state.isHidden = blank.isHidden;
    }
    if (kind != QRKind::url) state.urlString = blank.urlString;
    if (kind != QRKind::text) state.plainText = blank.plainText;
    if (kind != QRKind::telSms) {
        state.currentPhoneMode = blank.currentPhoneMode;
        state.phoneNumber = blank.phoneNumber;
        state.smsBody = blank.smsBody;
    }
    if (kind != QRKind::contact) {
        for (std::string* field : {&state.vFirstName, &state.vLastName, &state.vOrg, &state.vTitle,
                                   &state.vPhone, &state.vEmail, &state.vURL}) {
            field->clear();
        }
    }
    if (kind != QRKind::geo) {
        state.latitude.clear();
        state.longitude.clear();
    }
}

// Builds each kind twice, from a full form and from one holding only that kind's fields. If the
// builder read a field of another kind, the two texts would differ.
TEST(BuildPayloadTest, ReadsOnlyTheCurrentKindsFields)
{
    for (QRKind kind : allCases<QRKind>()) {
        FormState full = everyFieldFilled();
        full.currentKind = kind;
        FormState own = full;
        clearFieldsOtherThan(kind, own);
        const PayloadResult fromFull = buildPayload(full);
        // Needed before comparing, because two equal validation messages would also match. ASSERT
        // ends the whole test, so later kinds are not tried.
        ASSERT_TRUE(std::holds_alternative<Payload>(fromFull)) << rawValue(kind);
        EXPECT_EQ(textOf(fromFull), textOf(buildPayload(own))) << rawValue(kind);
    }
}

TEST(BuildPayloadTest, EveryMessageStartsWithTheMarkAndASpace)
{
    for (QRKind kind : allCases<QRKind>()) {
        FormState blank;
        blank.currentKind = kind;
        const PayloadResult result = buildPayload(blank);
        // Guards the std::get below, which throws if the result holds a payload.
        ASSERT_TRUE(std::holds_alternative<ValidationMessage>(result)) << rawValue(kind);
        // rfind with position 0 can match only at the very start, which makes this a "starts with"
        // test. U+2757 is the mark seen in the expected messages above.
        EXPECT_EQ(std::get<ValidationMessage>(result).text.rfind("\u2757 ", 0), 0u) << rawValue(kind);
    }
}

struct EscapeRow {
    const char* name;
    std::string input;
    std::string expected;
};
void PrintTo(const EscapeRow& row, std::ostream* os) { *os << row.name; }

// A fixture of its own per function, because an instantiation runs its rows through every TEST_P
// of the fixture.
class EscapeWiFiTest : public testing::TestWithParam<EscapeRow> {};
TEST_P(EscapeWiFiTest, Escapes)
{
    EXPECT_EQ(escapeWiFi(GetParam().input), GetParam().expected);
}

const EscapeRow WIFI_ESCAPE_ROWS[] = {
    {"Backslash", "a\\b", "a\\\\b"},
    {"SemicolonAndColon", "a;b:c", "a\\;b\\:c"},
    {"CommaAndQuote", "\"x,y\"", "\\\"x\\,y\\\""},
    // The inserted backslash is not doubled again: three in front of the semicolon.
    {"BackslashBeforeSemicolon", "\\;", "\\\\\\;"},
    {"LettersUntouched", "Ķēkava 5G", "Ķēkava 5G"},
    {"Empty", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Rows, EscapeWiFiTest, testing::ValuesIn(WIFI_ESCAPE_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

class SanitizeVCardTest : public testing::TestWithParam<EscapeRow> {};
TEST_P(SanitizeVCardTest, MakesOneValue)
{
    // Unlike the Wi-Fi escaping, this leaves a colon alone and turns CR, LF and tab into one space
    // each.
    EXPECT_EQ(sanitizeVCard(GetParam().input), GetParam().expected);
}

const EscapeRow VCARD_ROWS[] = {
    {"SemicolonAndComma", "a;b,c", "a\\;b\\,c"},
    {"CrLfBecomesTwoSpaces", "a\r\nb", "a  b"},
    {"LoneBreaksAndTab", "a\rb\nc\td", "a b c d"},
    {"ColonKept", "a:b", "a:b"},
    // A reader turns "\n" into a line break, so a typed backslash is doubled.
    {"BackslashDoubled", "C:\\new", "C:\\\\new"},
    {"BackslashBeforeSemicolon", "\\;", "\\\\\\;"},
    {"BackslashBeforeLineFeed", "\\\n", "\\\\ "},
    {"LettersUntouched", "Rūķīši", "Rūķīši"},
};
// rowName takes a PayloadRow, so the escape tables name their rows with a generic lambda.
INSTANTIATE_TEST_SUITE_P(Rows, SanitizeVCardTest, testing::ValuesIn(VCARD_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
