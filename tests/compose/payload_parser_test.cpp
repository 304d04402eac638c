// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser_table.h"
#include "same_kind_fields.h"
#include "compose/payload.h"
#include "compose/payload_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace kvikods {
namespace {

// The kind and its fields, for a failure message that shows what was read.
std::string describe(const FormState& s)
{
    std::ostringstream out;
    out << rawValue(s.currentKind) << " {";
    // Only the fields of the current kind are printed. The brackets make leading and trailing
    // spaces visible, which matters because many rows differ in nothing else.
    switch (s.currentKind) {
    case QRKind::wifi:
        out << "ssid=[" << s.ssid << "] " << rawValue(s.currentSecurity) << " password=[" << s.password
            << "] hidden=" << s.isHidden;
        break;
    case QRKind::url: out << "[" << s.urlString << "]"; break;
    case QRKind::text: out << "[" << s.plainText << "]"; break;
    case QRKind::telSms:
        out << rawValue(s.currentPhoneMode) << " [" << s.phoneNumber << "] body=[" << s.smsBody << "]";
        break;
    case QRKind::contact:
        out << "first=[" << s.vFirstName << "] last=[" << s.vLastName << "] org=[" << s.vOrg << "] title=["
            << s.vTitle << "] tel=[" << s.vPhone << "] email=[" << s.vEmail << "] url=[" << s.vURL << "]";
        break;
    case QRKind::geo: out << "[" << s.latitude << "] [" << s.longitude << "]"; break;
    }
    out << "}";
    return out.str();
}

// Gives the text the builder makes from a form, or nullopt when the builder refuses it. The tests
// assert that there is a value before using it, while parserTablePayloads just leaves such a form
// out.
std::optional<std::string> built(const FormState& form)
{
    const PayloadResult result = buildPayload(form);
    if (const auto* payload = std::get_if<Payload>(&result)) return payload->text;
    return std::nullopt;
}

// --- Payloads of other generators -------------------------------------------

// A row names the kind the payload opens in and fills that kind's fields as
// they should come out; a row without a filler opens as Teksts with the
// payload exactly as it is.
struct PayloadRow {
    const char* name;
    // A std::string and not a literal, since many contact rows are put together by card().
    std::string payload;
    // The two defaults belong together: a row that names another kind also needs a filler, or
    // expectedForm would put the payload into plainText under the wrong kind.
    QRKind kind = QRKind::text;
    // A plain function pointer, so the lambdas in the tables must not capture anything.
    void (*fill)(FormState&) = nullptr;
};
void PrintTo(const PayloadRow& row, std::ostream* os) { *os << row.name; }

// Starts from a default FormState, so a filler sets only what differs from it. A row that says
// nothing about security expects WPA, one that says nothing about hiding expects a visible
// network, and a phone row expects a call.
FormState expectedForm(const PayloadRow& row)
{
    FormState form;
    form.currentKind = row.kind;
    if (row.fill != nullptr) {
        row.fill(form);
    } else {
        form.plainText = row.payload;
    }
    return form;
}

const PayloadRow WIFI_ROWS[] = {
    {"OtherFieldOrder", "WIFI:S:Kafejnīca;T:WPA;P:kafija123;;", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Kafejnīca";
         s.currentSecurity = Security::WPA;
         s.password = "kafija123";
     }},
    {"NoSecurityFieldIsOpen", "WIFI:S:Bibliotēka;;", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Bibliotēka";
         // Has to be set, because a default form says WPA while a code without T means an open
         // network.
         s.currentSecurity = Security::nopass;
     }},
    {"NoClosingSemicolons", "WIFI:T:WEP;S:Birojs;P:abc;", QRKind::wifi,
     [](FormState& s) {
         // The last field is closed by its own ";" and only the second one, which ends the whole
         // code, is lacking. That is accepted, unlike "WIFI:S:x", where the value itself is never
         // closed.
         s.ssid = "Birojs";
         s.currentSecurity = Security::WEP;
         s.password = "abc";
     }},
    {"HiddenFirst", "WIFI:H:true;T:WPA;S:X;P:p;;", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "X";
         s.password = "p";
         // T:WPA is not repeated in the filler because it is the default.
         s.isHidden = true;
     }},
    {"HiddenFalseIsVisible", "WIFI:T:WPA;S:X;P:p;H:false;;", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "X";
         s.password = "p";
     }},
    {"EveryEscape", R"(WIFI:T:WPA;S:a\;b\,c\:d\"e\\f;P:\;\\;;)", QRKind::wifi,
     [](FormState& s) {
         // Each backslash pair gives its second character: "\;" becomes ";" and "\\" becomes one
         // backslash. An escaped ";" does not end the field, so the name runs on to the first bare
         // one.
         s.ssid = R"(a;b,c:d"e\f)";
         // The payload holds "\;\\" and then ";;". Read in pairs from the left, that is ";" and
         // one backslash, and the next ";" closes the field.
         s.password = R"(;\)";
     }},
    // A backslash before an ordinary letter stands for the letter.
    {"NeedlessEscape", R"(WIFI:S:\M\y;;)", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "My";
         s.currentSecurity = Security::nopass;
     }},
    // Two backslashes before the ";" are one backslash, and the ";" ends the field.
    {"PasswordEndsInBackslash", R"(WIFI:T:WPA;S:x;P:p\\;;)", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "x";
         s.password = "p\\";
     }},
    {"UnescapedColonInPassword", "WIFI:T:WPA;S:Net;P:a:b;;", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Net";
         // Only the first ":" separates the field letter from its value; a later one belongs to
         // the value.
         s.password = "a:b";
     }},
    {"SaeIsText", "WIFI:T:SAE;S:x;P:p;;"},
    {"Wpa2TokenIsText", "WIFI:T:WPA2;S:x;P:p;;"},
    {"LowerCaseTokenIsText", "WIFI:T:wpa;S:x;P:p;;"},
    {"EnterpriseIsText", "WIFI:T:WPA2-EAP;S:x;E:PEAP;I:user;P:p;PH2:MSCHAPV2;;"},
    {"UnknownFieldIsText", "WIFI:T:WPA;S:x;P:p;R:1;;"},
    {"LowerCasePrefixIsText", "wifi:S:x;;"},
    {"NoNameIsText", "WIFI:T:WPA;P:p;;"},
    {"EmptyNameIsText", "WIFI:T:WPA;S:;P:p;;"},
    // The builder trims the name, so these spaces could not come back.
    {"PaddedNameIsText", "WIFI:S: x ;;"},
    {"OpenWithPasswordIsText", "WIFI:T:nopass;S:x;P:p;;"},
    {"NoSecurityWithPasswordIsText", "WIFI:S:x;P:p;;"},
    {"RepeatedFieldIsText", "WIFI:S:a;S:b;;"},
    // ZXing takes no value that lacks its closing ";".
    {"UnterminatedFieldIsText", "WIFI:S:x"},
    {"TrailingBackslashIsText", "WIFI:S:x\\"},
    {"HiddenOtherValueIsText", "WIFI:S:x;H:1;;"},
    // ZXing finds "S:" inside the password first and would join network "y".
    {"NameInsidePasswordIsText", "WIFI:T:WPA;P:xS:y;S:z;;"},
    {"LineBreakInNameIsText", "WIFI:S:a\nb;;"},
};
const PayloadRow URL_ROWS[] = {
    {"Https", "https://lvportals.lv/lv/raksti?id=1&x=2#a", QRKind::url,
     [](FormState& s) { s.urlString = "https://lvportals.lv/lv/raksti?id=1&x=2#a"; }},
    {"UpperCaseScheme", "HTTPS://LV.LV", QRKind::url, [](FormState& s) { s.urlString = "HTTPS://LV.LV"; }},
    {"MixedCaseHttp", "hTtP://x.lv", QRKind::url, [](FormState& s) { s.urlString = "hTtP://x.lv"; }},
    {"UnicodeAddress", "https://ģerbonis.lv/ā", QRKind::url,
     [](FormState& s) { s.urlString = "https://ģerbonis.lv/ā"; }},
    // The builder would put "https://" in front of these.
    {"FtpIsText", "ftp://example.com/file"},
    {"NoSchemeIsText", "www.lv.lv"},
    {"HttpWithoutSlashesIsText", "http:x.lv"},
    {"InnerSpaceIsText", "https://a.lv/x y"},
    {"NoBreakSpaceIsText", "https://a.lv/x\u00A0y"},
    {"TrailingLineBreakIsText", "https://a.lv\n"},
};
// Schemes match in any letter case and the number keeps its inner spaces and marks. A padded
// number such as "tel: 112" opens as Teksts because the builder trims it, so the code could not be
// made again as it was. Parameters the form has no field for, such as subject or via, do the same.
const PayloadRow PHONE_ROWS[] = {
    {"Tel", "tel:+37112345678", QRKind::telSms, [](FormState& s) { s.phoneNumber = "+37112345678"; }},
    {"UpperCaseTel", "TEL:+371 2000 0000", QRKind::telSms,
     [](FormState& s) { s.phoneNumber = "+371 2000 0000"; }},
    {"TelPauseAndExtension", "tel:+371 2000,1;ext=5", QRKind::telSms,
     [](FormState& s) { s.phoneNumber = "+371 2000,1;ext=5"; }},
    {"TelQueryIsText", "tel:+371?x=1"},
    {"EmptyTelIsText", "tel:"},
    {"PaddedTelIsText", "tel: 112"},
    {"SmsEncodedBody", "sms:+37112345678?body=Labdien%2C%20k%C4%81%20iet%3F", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
         // The escapes are decoded to bytes first and read as UTF-8 after that: %C4%81 is two
         // bytes but one letter, "ā".
         s.smsBody = "Labdien, kā iet?";
     }},
    {"SmsLowerCaseHex", "SMS:1?body=%c4%81%0A", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         // Lower-case hex digits count as well: %c4%81 is "ā" and %0A a line break.
         s.smsBody = "ā\n";
     }},
    {"SmsEmptyBody", "sms:1?body=", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         // smsBody stays empty as in a default form. "?body=" with nothing after it is a valid
         // empty body, while a bare "?" is not accepted.
         s.phoneNumber = "1";
     }},
    {"SmsToWithBody", "SMSTO:+37112345678:Sveiki, kā iet?", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
         // The number ends at the first ":" after the scheme and the rest is the body.
         s.smsBody = "Sveiki, kā iet?";
     }},
    // SMSTO carries its body raw, so "+", "&" and "%" are themselves.
    {"SmsToBodyAsItIs", "smsto:112:2+2=4 & 100%: labi", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "112";
         // The ":" after "100%" is part of the body, since only the first one after the number
         // separates anything.
         s.smsBody = "2+2=4 & 100%: labi";
     }},
    {"SmsToWithoutBody", "SMSTO:112", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         // Without a second ":" there is a number and no body, which still means a message and not
         // a call.
         s.phoneNumber = "112";
     }},
    // As iOS writes it.
    {"SmsAmpersandBody", "sms:+37120000000&body=Hi", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37120000000";
         s.smsBody = "Hi";
     }},
    {"SmsAmpersandOtherParameterIsText", "sms:1&subject=x"},
    {"SmsAmpersandThenQuestionIsText", "sms:1&x?body=y"},
    // Rebuilt as sms:, the "&" would start the body.
    {"SmsToAmpersandInNumberIsText", "SMSTO:1&2:x"},
    // "+" is a space to some phones and a plus to others.
    {"SmsPlusInBodyIsText", "sms:1?body=a+b"},
    {"SmsRawSpaceIsText", "sms:1?body=a b"},
    {"SmsSubjectIsText", "sms:1?subject=x&body=y"},
    {"SmsSecondParameterIsText", "sms:1?body=x&subject=y"},
    {"SmsTwoNumbersIsText", "sms:1,2?body=x"},
    {"SmsViaIsText", "sms:1;via=2"},
    {"SmsBrokenEscapeIsText", "sms:1?body=100%"},
    {"SmsBodyNotUtf8IsText", "sms:1?body=%FF"},
    {"SmsCarriageReturnIsText", "sms:1?body=a%0D%0Ab"},
    {"SmsQuestionWithoutBodyIsText", "sms:1?"},
    {"MmsIsText", "mms:1?body=x"},
};
// The numbers are checked but stored as the text that was read, so "151" does not turn into
// "151.0". Only a bare pair of latitude and longitude fits the form; an altitude, a query or a
// reference system would be lost.
const PayloadRow GEO_ROWS[] = {
    {"Position", "geo:56.9496,24.1052", QRKind::geo,
     [](FormState& s) {
         s.latitude = "56.9496";
         s.longitude = "24.1052";
     }},
    {"NegativeAndWhole", "geo:-33.8688,151", QRKind::geo,
     [](FormState& s) {
         s.latitude = "-33.8688";
         // A whole number is accepted too, and so is a minus sign, though a plus sign is not.
         s.longitude = "151";
     }},
    {"UpperCaseSchemeAndLimits", "GEO:90,-180", QRKind::geo,
     [](FormState& s) {
         s.latitude = "90";
         // The limits themselves are allowed, 90 and -180, while 90.5 and 180.1 are out of range.
         s.longitude = "-180";
     }},
    {"AltitudeIsText", "geo:56.9,24.1,30"},
    {"QueryIsText", "geo:56.9,24.1?q=Rīga"},
    {"CrsIsText", "geo:56.9,24.1;crs=wgs84"},
    {"LatitudeOutOfRangeIsText", "geo:90.5,0"},
    {"LongitudeOutOfRangeIsText", "geo:0,180.1"},
    {"NotNumbersIsText", "geo:abc,xyz"},
    {"PlusSignIsText", "geo:+1,2"},
    {"SpaceIsText", "geo:56.9, 24.1"},
    {"OneNumberIsText", "geo:56.9"},
};

// A constexpr pointer is ready before any start-up code runs, so card() can use it while the
// tables below are being built.
constexpr const char* CARD_START = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
// Wraps property lines in a vCard 3.0 frame. Each line passed in must bring its own CR LF, or
// END:VCARD would run on from the last value. Nothing follows the end mark, so rows that want a
// closing line break add it themselves.
std::string card(const std::string& lines)
{
    return CARD_START + lines + "END:VCARD";
}

// A card opens as a contact only if each of its properties, parameters and name parts has a place
// in the form or can be dropped without changing the rebuilt card. One address, note, photo or
// second phone is enough to keep the whole card as text, so nothing is lost without the user
// seeing it.
const PayloadRow CONTACT_ROWS[] = {
    {"VCard30OtherOrder",
     card("FN:Anna Bērziņa\r\nEMAIL:anna@koks.lv\r\nN:Bērziņa;Anna;;;\r\nTEL:+371 2\r\n") + "\r\n",
     QRKind::contact,
     [](FormState& s) {
         // N gives the last name first, so "Bērziņa;Anna" is read in the opposite order to the
         // form. FN has no field of its own: it is accepted because it equals the first name, a
         // space and the last name. "Dr. Jānis Ozols" does not, and opens as Teksts.
         s.vFirstName = "Anna";
         s.vLastName = "Bērziņa";
         s.vPhone = "+371 2";
         s.vEmail = "anna@koks.lv";
     }},
    {"VCard21",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ozols;Jānis\r\nFN:Jānis Ozols\r\nTEL;CELL:+37120000000\r\n"
     "EMAIL;INTERNET:j@o.lv\r\nORG:SIA Koks, filiāle\r\nEND:VCARD",
     QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         s.vPhone = "+37120000000";
         s.vEmail = "j@o.lv";
         // In vCard 2.1 a comma needs no backslash, so the organisation keeps it as an ordinary
         // character.
         s.vOrg = "SIA Koks, filiāle";
     }},
    {"VCard21QuotedPrintable",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ozols;J=C4=81nis\r\n"
     "TITLE;QUOTED-PRINTABLE:Gald=\r\nnieks\r\nEND:VCARD",
     QRKind::contact,
     [](FormState& s) {
         // "J=C4=81nis" decodes to the bytes C4 81 between "J" and "nis", which is "Jānis" in
         // UTF-8.
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         // "=" at the end of a line is a soft break: it vanishes together with the CR LF, and
         // "Gald" joins "nieks".
         s.vTitle = "Galdnieks";
     }},
    {"VCard40",
     "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anna Bērziņa\r\nN:Bērziņa;Anna;;;\r\n"
     "TEL;TYPE=\"cell\":+37120000000\r\nEMAIL;PREF=1:anna@koks.lv\r\n"
     "URL:https://koks.lv\r\nEND:VCARD",
     QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Anna";
         s.vLastName = "Bērziņa";
         // The quoted "cell" means the same as a bare one. PREF is accepted on the e-mail below
         // but would keep a phone number as text.
         s.vPhone = "+37120000000";
         s.vEmail = "anna@koks.lv";
         s.vURL = "https://koks.lv";
     }},
    {"LowerCaseNamesAndLineFeeds", "begin:vcard\nversion:3.0\nn:Ozols;Jānis;;;\nfn:Jānis Ozols\nend:vcard\n\n",
     QRKind::contact,
     [](FormState& s) {
         // Property names, BEGIN, END and VERSION match in any letter case. Bare line feeds are
         // accepted between properties, and so are blank lines after the end.
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
     }},
    {"FoldedLines", card("N:Ozols;Jā\r\n nis;;;\r\nORG:Latvijas\r\n\t Koks\r\nTEL:1\r\n"), QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         // Unfolding removes the line break and one space or tab after it. "Jā\r\n nis" becomes
         // "Jānis", while "Latvijas\r\n\t Koks" loses the tab and keeps its space.
         s.vOrg = "Latvijas Koks";
         s.vPhone = "1";
     }},
    {"Escapes", card("N:A\\;B;C\\,D;;;\r\nFN:C\\,D A\\;B\r\nTITLE:C:\\\\new\r\n"), QRKind::contact,
     [](FormState& s) {
         // The payload itself holds "A\;B;C\,D": the escaped ";" stays in the last name and the
         // bare one starts the first name. FN has to be unescaped before it is compared with them.
         s.vLastName = "A;B";
         s.vFirstName = "C,D";
         // After the C++ literal is read, the payload has two backslashes before "new". Read as a
         // pair they give one backslash and a plain "n"; looking for "\n" first would wrongly find
         // a line break.
         s.vTitle = "C:\\new";
     }},
    {"OnlyPhone", card("TEL:112\r\n"), QRKind::contact, [](FormState& s) { s.vPhone = "112"; }},
    {"EmptyOrganisationIsNone", card("N:Ozols;;;;\r\nORG:\r\n"), QRKind::contact,
     [](FormState& s) { s.vLastName = "Ozols"; }},
    {"WithAddressIsText", card("N:Ozols;Jānis;;;\r\nADR:;;Brīvības iela 1;Rīga;;;LV\r\n")},
    {"WithNoteIsText", card("N:Ozols;Jānis;;;\r\nNOTE:Zvanīt vakarā\r\n")},
    {"WithPhotoIsText", card("N:Ozols;Jānis;;;\r\nPHOTO;VALUE=uri:https://o.lv/p.jpg\r\n")},
    {"SecondPhoneIsText", card("N:Ozols;Jānis;;;\r\nTEL:1\r\nTEL:2\r\n")},
    {"MobilePhone", card("N:Ozols;Jānis;;;\r\nTEL;TYPE=cell:1\r\n"), QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         // A cell type is fine because the rebuilt card says the same.
         s.vPhone = "1";
     }},
    // The builder writes every number as a mobile one: any other kind of
    // number, a preference or a URI would change in the rebuilt card.
    {"VoicePhoneIsText", card("N:Ozols;Jānis;;;\r\nTEL;TYPE=VOICE:1\r\n")},
    {"WorkPhoneIsText", card("N:Ozols;Jānis;;;\r\nTEL;TYPE=WORK:1\r\n")},
    {"MobileAndVoicePhoneIsText", card("N:Ozols;Jānis;;;\r\nTEL;TYPE=\"cell,voice\":1\r\n")},
    {"PreferredPhoneIsText", card("N:Ozols;Jānis;;;\r\nTEL;PREF=1:1\r\n")},
    {"PreferredPhone21IsText", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ozols;Jānis\r\nTEL;CELL;PREF:1\r\nEND:VCARD"},
    {"PhoneUriIsText", "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Ozols;Jānis;;;\r\nTEL;VALUE=uri:tel:+37120000000\r\nEND:VCARD"},
    {"PhoneCharsetIsText", card("N:Ozols;Jānis;;;\r\nTEL;CHARSET=UTF-8:1\r\n")},
    {"HomeEmailIsText", card("N:Ozols;Jānis;;;\r\nEMAIL;TYPE=HOME:j@o.lv\r\n")},
    {"MiddleNameIsText", card("N:Ozols;Jānis;Pēteris;;\r\n")},
    {"HonorificIsText", card("N:Ozols;Jānis;;Dr.;\r\n")},
    {"OwnDisplayNameIsText", card("N:Ozols;Jānis;;;\r\nFN:Dr. Jānis Ozols\r\n")},
    {"DisplayNameWithoutNameIsText", card("FN:Jānis Ozols\r\nTEL:1\r\n")},
    // The builder writes a line break as a space; the card would change.
    {"LineBreakInValueIsText", card("N:Ozols;Jānis;;;\r\nTITLE:Rinda1\\nRinda2\r\n")},
    {"OrganisationUnitIsText", card("N:Ozols;;;;\r\nORG:SIA Koks;Grāmatvedība\r\n")},
    {"ListInNameIsText", card("N:Ozols;Anna,Marija;;;\r\n")},
    {"UnknownEscapeIsText", card("N:Ozols;;;;\r\nTITLE:a\\:b\r\n")},
    {"OnlyOrganisationIsText", card("ORG:SIA Koks\r\n")},
    {"LanguageParameterIsText", card("N:Ozols;;;;\r\nTITLE;LANGUAGE=lv:Vadītājs\r\n")},
    {"GroupedPropertyIsText", card("N:Ozols;;;;\r\nitem1.URL:https://o.lv\r\n")},
    {"NoEndIsText", std::string(CARD_START) + "N:Ozols;;;;\r\n"},
    {"TwoCardsIsText", card("N:Ozols;;;;\r\n") + "\r\n" + card("N:Koks;;;;\r\n")},
    {"UnknownVersionIsText", "BEGIN:VCARD\r\nVERSION:5.0\r\nN:Ozols;;;;\r\nEND:VCARD"},
    // vCard 2.1 keeps the space of a folded line, ZXing drops it.
    {"VCard21FoldedIsText", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Ozols;Jā\r\n nis\r\nEND:VCARD"},
    {"BlankLineInsideIsText", card("N:Ozols;;;;\r\n\r\nTEL:1\r\n")},
    {"LoneCarriageReturnIsText", card("N:Ozols;;;;\rTEL:1\r\n")},
    // ZXing joins a folded line only after CR LF, and never in quoted-printable.
    {"FoldedAfterBareLineFeedIsText", "BEGIN:VCARD\nVERSION:3.0\nN:Ozols;Jā\n nis;;;\nEND:VCARD"},
    {"FoldedQuotedPrintableIsText",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ozols;;;;\r\nTITLE;ENCODING=QUOTED-PRINTABLE:Gald\r\n nieks\r\nEND:VCARD"},
    // Readers trim it, but the builder would write the name without the spaces.
    {"PaddedDisplayNameIsText", card("N:Ozols;Jānis;;;\r\nFN: Jānis Ozols\r\n")},
    {"MeCard", "MECARD:N:Ozols,Jānis;TEL:+37120000000;EMAIL:j@o.lv;URL:https\\://o.lv;ORG:SIA Koks;;",
     QRKind::contact,
     [](FormState& s) {
         // MECARD also puts the last name first, but with a comma between the two, and ends each
         // field with ";".
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         s.vPhone = "+37120000000";
         s.vEmail = "j@o.lv";
         // "\:" in the payload is an escaped colon and comes out as ":". The next row has it bare
         // and gives the same address.
         s.vURL = "https://o.lv";
         s.vOrg = "SIA Koks";
     }},
    {"MeCardUnescapedUrlAndSpaces", "MECARD:N: Ozols , Jānis ;URL:https://o.lv;", QRKind::contact,
     [](FormState& s) {
         // The spaces around both names are dropped. This payload also ends in one ";" and not
         // two, which is enough as long as the last field is closed.
         s.vFirstName = "Jānis";
         s.vLastName = "Ozols";
         s.vURL = "https://o.lv";
     }},
    {"MeCardOneName", "MECARD:N:Jānis Ozols;TEL:1;;", QRKind::contact,
     [](FormState& s) {
         // With no comma the whole name goes into the last name; it is not split at the space.
         s.vLastName = "Jānis Ozols";
         s.vPhone = "1";
     }},
    {"MeCardWithNoteIsText", "MECARD:N:Ozols;NOTE:x;;"},
    {"MeCardWithAddressIsText", "MECARD:N:Ozols;ADR:Rīga;;"},
    {"MeCardTitleIsText", "MECARD:N:Ozols;TITLE:Boss;;"},
    {"MeCardTwoPhonesIsText", "MECARD:N:Ozols;TEL:1;TEL:2;;"},
    {"MeCardNoNameIsText", "MECARD:TEL:1;;"},
    {"MeCardTwoCommasIsText", "MECARD:N:a,b,c;;"},
    // ZXing finds "NOTE:" inside the address and would show a note.
    {"MeCardNoteInsideValueIsText", "MECARD:N:Ozols;URL:http\\://x.lv/?NOTE:1;;"},
};
// Payloads that belong to no other kind, kept byte for byte, outer spaces included. The Wi-Fi row
// is whole except that its name is not UTF-8, and the byte order mark keeps the web address from
// starting with its scheme.
const PayloadRow OTHER_ROWS[] = {
    {"PlainText", "Sveika, pasaule!"},
    {"PaddedTextKeptExactly", "  teksts ar atstarpēm \n"},
    {"Empty", ""},
    {"NotUtf8", "WIFI:S:\xFF;;"},
    {"ByteOrderMark", "\xEF\xBB\xBFhttps://x.lv"},
};

// Both tests below run for each row of the six tables, so a new row is checked for what it opens
// as and for what is made from it again.
class FormFromPayloadTest : public testing::TestWithParam<PayloadRow> {};

TEST_P(FormFromPayloadTest, OpensInTheRightForm)
{
    const FormState expected = expectedForm(GetParam());
    // The base form is a default one, as in expectedForm, so a field neither of them touches
    // cannot differ.
    const FormState form = formFromPayload(GetParam().payload, FormState{});
    EXPECT_TRUE(sameKindFields(form, expected)) << "got " << describe(form) << "\nwanted " << describe(expected);
}

// Made again from the form it opens in, the code means the same: it opens in
// the same form. Or it opened as the exact text.
TEST_P(FormFromPayloadTest, MadeAgainMeansTheSame)
{
    const std::string& payload = GetParam().payload;
    const FormState form = formFromPayload(payload, FormState{});
    if (form.currentKind == QRKind::text) {
        EXPECT_EQ(form.plainText, payload);
        // Nothing is rebuilt for Teksts, because the builder trims text and could change the
        // payload. What counts is that the form holds it exactly.
        return;
    }
    const std::optional<std::string> again = built(form);
    ASSERT_TRUE(again.has_value()) << "the builder rejects " << describe(form);
    // The forms are compared and not the two strings: the builder writes its own field order and
    // scheme, so an SMSTO code comes back as sms: and still means the same.
    const FormState reopened = formFromPayload(*again, FormState{});
    EXPECT_TRUE(sameKindFields(reopened, form)) << *again << "\nopens as " << describe(reopened);
}

// A named function because all six tables share it.
std::string payloadRowName(const testing::TestParamInfo<PayloadRow>& info) { return info.param.name; }

// The first argument becomes a prefix of the test name, which keeps the tables apart: a row name
// has to be unique only within its own table.
INSTANTIATE_TEST_SUITE_P(WiFi, FormFromPayloadTest, testing::ValuesIn(WIFI_ROWS), payloadRowName);
INSTANTIATE_TEST_SUITE_P(Url, FormFromPayloadTest, testing::ValuesIn(URL_ROWS), payloadRowName);
INSTANTIATE_TEST_SUITE_P(Phone, FormFromPayloadTest, testing::ValuesIn(PHONE_ROWS), payloadRowName);
INSTANTIATE_TEST_SUITE_P(Geo, FormFromPayloadTest, testing::ValuesIn(GEO_ROWS), payloadRowName);
INSTANTIATE_TEST_SUITE_P(Contact, FormFromPayloadTest, testing::ValuesIn(CONTACT_ROWS), payloadRowName);
INSTANTIATE_TEST_SUITE_P(Other, FormFromPayloadTest, testing::ValuesIn(OTHER_ROWS), payloadRowName);

// --- Our own codes ----------------------------------------------------------

// A form the builder accepts, and the form its code opens in: the same one,
// or the one `expect` describes where the builder trims or turns a line
// break into a space. `opensAsText` marks a code the form would read
// differently, which keeps its exact text instead.
struct RoundTripRow {
    const char* name;
    QRKind kind;
    void (*fill)(FormState&);
    // Left null when the form should come back unchanged; `fill` then describes the expected form
    // as well.
    void (*expect)(FormState&) = nullptr;
    // When this is set the test ignores `expect`, so such rows pass nullptr to reach this field.
    bool opensAsText = false;
};
void PrintTo(const RoundTripRow& row, std::ostream* os) { *os << row.name; }

const RoundTripRow ROUND_TRIP_ROWS[] = {
    {"WiFiWpa", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Mājas";
         // The spaces are part of the password and must survive, while those around a network name
         // are trimmed.
         s.password = " pa role ";
     }},
    {"WiFiWepEmptyPassword", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Birojs";
         // The builder accepts WEP without a password, and the code must not come back as an open
         // network because of it.
         s.currentSecurity = Security::WEP;
     }},
    {"WiFiOpenHidden", QRKind::wifi,
     [](FormState& s) {
         s.ssid = "Kafejnīca";
         s.currentSecurity = Security::nopass;
         s.isHidden = true;
     }},
    {"WiFiEveryEscapedCharacter", QRKind::wifi,
     [](FormState& s) {
         // The name has a backslash right before ";", so both must be escaped one by one. If only
         // the ";" were, the reader would take the pair for one escaped backslash and end the name
         // there.
         s.ssid = R"(a\;b,c:d"e)";
         s.password = R"(;,:"\)";
     }},
    {"WiFiNameTrimmed", QRKind::wifi,
     [](FormState& s) {
         s.ssid = " Kafejnīca\n";
         s.password = "p";
     },
     [](FormState& s) {
         s.ssid = "Kafejnīca";
         s.password = "p";
     }},
    {"UrlAsTyped", QRKind::url, [](FormState& s) { s.urlString = "HTTP://LV.LV/a?b=c"; }},
    {"UrlGetsScheme", QRKind::url, [](FormState& s) { s.urlString = " lvportals.lv "; },
     [](FormState& s) { s.urlString = "https://lvportals.lv"; }},
    // Kept as typed by the builder, but with no "://" it is no web address.
    {"UrlHttpWithoutSlashes", QRKind::url, [](FormState& s) { s.urlString = "httpabc"; }, nullptr, true},
    {"Call", QRKind::telSms, [](FormState& s) { s.phoneNumber = " +371 2000 0000 "; },
     [](FormState& s) { s.phoneNumber = "+371 2000 0000"; }},
    {"SmsWithoutBody", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
     }},
    {"SmsEveryMark", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "1";
         // Raw "&", "+", "%" or "=" could be taken for query syntax, so this shows that the
         // builder encodes what the parser would refuse or split. The outer spaces, the line break
         // and the tab must come back too, as a message body is not trimmed.
         s.smsBody = " a=1&b=2+3? 100% -._~!$'()*,;=:@/\n\tā ";
     }},
    {"ContactEveryField", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Anna";
         s.vLastName = "Bērziņa";
         s.vOrg = "SIA Koks";
         s.vTitle = "Vadītāja";
         s.vPhone = "+371 2";
         s.vEmail = "anna@koks.lv";
         s.vURL = "https://koks.lv";
     }},
    {"ContactEscapedValues", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "a;b,c";
         // Holds a backslash and an "n" side by side, which must not come back as a line break.
         // The organisation below does the same with a backslash and ";".
         s.vLastName = "C:\\new";
         s.vOrg = "x\\;y";
         s.vEmail = "e@x.lv";
     }},
    {"ContactOnlyPhoneOfSpaces", QRKind::contact, [](FormState& s) { s.vPhone = "  "; }},
    {"ContactSpaceAsFirstName", QRKind::contact,
     [](FormState& s) {
         // One space counts as no name when it stands alone, but the e-mail is enough for the
         // builder, and the space must still be there afterwards.
         s.vFirstName = " ";
         s.vEmail = "a@b.lv";
     }},
    {"ContactLineBreaksBecomeSpaces", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Jā\nnis";
         s.vOrg = "Rinda1\r\nRinda2";
         s.vTitle = "a\tb";
     },
     [](FormState& s) {
         s.vFirstName = "Jā nis";
         // CR and LF are replaced one by one, so a Windows line break leaves two spaces.
         s.vOrg = "Rinda1  Rinda2";
         // A tab is turned into a space in the same way.
         s.vTitle = "a b";
     }},
    // The line break becomes a space, and a name of one space is no name:
    // the builder would refuse the form the card reads back as.
    {"ContactLineBreakAloneAsName", QRKind::contact, [](FormState& s) { s.vFirstName = "\n"; }, nullptr, true},
    // The full name keeps the leading line break and writes it as a space,
    // which the name made again from the card no longer has.
    {"ContactNameAfterLineBreak", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "\nJānis";
         s.vLastName = "Ozols";
     },
     nullptr, true},
    {"GeoTrimmed", QRKind::geo,
     [](FormState& s) {
         // Trimmed by the builder, so the form that opens has the bare number. The digits
         // themselves are not rewritten.
         s.latitude = " 56.9515 ";
         s.longitude = "-24.1139";
     },
     [](FormState& s) {
         s.latitude = "56.9515";
         s.longitude = "-24.1139";
     }},
    // Not a position to a phone, so not one to the form either.
    {"GeoNotNumbers", QRKind::geo,
     [](FormState& s) {
         // The builder writes these without checking them; it is the parser that turns them down.
         s.latitude = "abc";
         s.longitude = "xyz";
     },
     nullptr, true},
    {"Text", QRKind::text, [](FormState& s) { s.plainText = "\n Rinda 1\n\nRinda 2 \n"; },
     [](FormState& s) { s.plainText = "Rinda 1\n\nRinda 2"; }},
};

class RoundTripTest : public testing::TestWithParam<RoundTripRow> {};

// Goes from form to code and back to a form, then compares the result with what the row expects.
// The code itself is printed only on failure, since its spelling is not what this test checks.
TEST_P(RoundTripTest, OwnCodeOpensInItsForm)
{
    const RoundTripRow& row = GetParam();
    FormState form;
    form.currentKind = row.kind;
    row.fill(form);
    const std::optional<std::string> payload = built(form);
    // Each row must be a form the builder accepts, including those that open as text. Stopping
    // here also keeps the lines below from reading an empty optional.
    ASSERT_TRUE(payload.has_value());

    // A new default form and not a copy of `form`, so with `expect` given nothing from `fill`
    // leaks into the expected result.
    FormState expected;
    if (row.opensAsText) {
        expected.currentKind = QRKind::text;
        // The exact code, not the value that was typed: "httpabc" is expected back as whatever the
        // builder made of it.
        expected.plainText = *payload;
    } else {
        expected.currentKind = row.kind;
        (row.expect != nullptr ? row.expect : row.fill)(expected);
    }
    const FormState opened = formFromPayload(*payload, FormState{});
    EXPECT_TRUE(sameKindFields(opened, expected)) << *payload << "\nopens as " << describe(opened);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundTripTest, testing::ValuesIn(ROUND_TRIP_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What the form keeps ----------------------------------------------------

TEST(FormFromPayloadTest, KeepsEverythingButTheKindsFields)
{
    // The values differ from those of a fresh form, so a field that was reset instead of kept
    // shows up below. The Wi-Fi name and password are filled as well, to show that they are
    // replaced.
    FormState base;
    base.currentKind = QRKind::geo;
    base.correctionLevel = Correction::H;
    base.ssid = "Vecais";
    base.password = "vecā parole";
    base.showPassword = true;
    base.urlString = "https://a.lv";
    base.plainText = "teksts";
    base.vFirstName = "Jānis";
    base.latitude = "1";
    base.showLabel = true;
    base.labelTextOverride = "Paraksts";
    base.labelFontSize = "24";
    base.errorText = "❗ Ievadi SSID.";
    base.lastPayloadPreview = "geo:1,2";

    // Names neither a security type nor a password, so both must come from the meaning of the code
    // and not from `base`.
    const FormState form = formFromPayload("WIFI:S:Jaunais;;", base);
    EXPECT_EQ(form.currentKind, QRKind::wifi);
    EXPECT_EQ(form.ssid, "Jaunais");
    EXPECT_EQ(form.currentSecurity, Security::nopass);
    // An open network has no password, so the old one must not linger.
    EXPECT_EQ(form.password, "");

    EXPECT_EQ(form.correctionLevel, Correction::H);
    EXPECT_TRUE(form.showPassword);
    EXPECT_EQ(form.urlString, base.urlString);
    EXPECT_EQ(form.plainText, base.plainText);
    EXPECT_EQ(form.vFirstName, base.vFirstName);
    EXPECT_EQ(form.latitude, base.latitude);
    EXPECT_TRUE(form.showLabel);
    EXPECT_EQ(form.labelTextOverride, base.labelTextOverride);
    EXPECT_EQ(form.labelFontSize, base.labelFontSize);
    // The message and the preview are left as they were, even though they belong to the old
    // content; whoever opens the code has to refresh them.
    EXPECT_EQ(form.errorText, base.errorText);
    EXPECT_EQ(form.lastPayloadPreview, base.lastPayloadPreview);
}

// The kind's fields are replaced as a group. Keeping the old organisation would mix two people in
// one card as soon as the form is used again.
TEST(FormFromPayloadTest, ContactFieldsTheCardLacksAreEmptied)
{
    FormState base;
    base.vOrg = "Vecā firma";
    base.vTitle = "Vecais amats";
    const FormState form = formFromPayload(card("N:Ozols;;;;\r\n"), base);
    EXPECT_EQ(form.currentKind, QRKind::contact);
    EXPECT_EQ(form.vLastName, "Ozols");
    EXPECT_EQ(form.vOrg, "");
    EXPECT_EQ(form.vTitle, "");
}

// Opening as text changes the kind and plainText and leaves the fields of the other kinds alone,
// so the user can switch back to them.
TEST(FormFromPayloadTest, TextKeepsTheOtherKindsFields)
{
    FormState base;
    base.ssid = "Tīkls";
    base.vLastName = "Ozols";
    const FormState form = formFromPayload("ftp://x", base);
    EXPECT_EQ(form.currentKind, QRKind::text);
    EXPECT_EQ(form.plainText, "ftp://x");
    EXPECT_EQ(form.ssid, "Tīkls");
    EXPECT_EQ(form.vLastName, "Ozols");
}

} // namespace

// Stands outside the unnamed namespace so that other test files can link to it, while the tables
// stay private to this one. The tables are filled at start-up, so it must not be called while
// another file's globals are being initialised.
std::vector<std::string> parserTablePayloads()
{
    std::vector<std::string> payloads;
    // The arrays have different lengths and therefore different types; copying each into a vector
    // gives the loop one type to go over. A new table has to be added to this list by hand.
    for (const auto& rows : {std::vector<PayloadRow>(std::begin(WIFI_ROWS), std::end(WIFI_ROWS)),
                             std::vector<PayloadRow>(std::begin(URL_ROWS), std::end(URL_ROWS)),
                             std::vector<PayloadRow>(std::begin(PHONE_ROWS), std::end(PHONE_ROWS)),
                             std::vector<PayloadRow>(std::begin(GEO_ROWS), std::end(GEO_ROWS)),
                             std::vector<PayloadRow>(std::begin(CONTACT_ROWS), std::end(CONTACT_ROWS)),
                             std::vector<PayloadRow>(std::begin(OTHER_ROWS), std::end(OTHER_ROWS))}) {
        for (const PayloadRow& row : rows) payloads.push_back(row.payload);
    }
    for (const RoundTripRow& row : ROUND_TRIP_ROWS) {
        FormState form;
        form.currentKind = row.kind;
        row.fill(form);
        // The code is made by the builder at this point, so it follows any change in how the
        // builder writes. A refused form is left out without a word, as RoundTripTest already
        // fails for it.
        if (const std::optional<std::string> payload = built(form)) payloads.push_back(*payload);
    }
    return payloads;
}

} // namespace kvikods
