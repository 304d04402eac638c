#include "form_fields.h"

#include "compose/label_font_size.h"
#include "compose/typed_text.h"

#include <algorithm>
#include <array>

namespace kvikods::batch {

namespace {

using Error = std::optional<std::string>;

const CliKind WIFI{QRKind::wifi};
const CliKind URL{QRKind::url};
const CliKind TEXT{QRKind::text};
const CliKind TEL{QRKind::telSms, PhoneMode::tel};
const CliKind SMS{QRKind::telSms, PhoneMode::sms};
const CliKind CONTACT{QRKind::contact};
const CliKind GEO{QRKind::geo};

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

// The enumeration case whose raw value matches in any ASCII letter case:
// "q" on a command line can mean nothing but Q.
template <typename E> std::optional<E> caseFromText(std::string_view text)
{
    for (E value : allCases<E>()) {
        if (asciiLower(rawValue(value)) == asciiLower(text)) return value;
    }
    return std::nullopt;
}

template <typename E> std::string caseList()
{
    std::string list;
    const auto& cases = allCases<E>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i > 0) list += i + 1 == cases.size() ? " vai " : ", ";
        list += rawValue(cases[i]);
    }
    return list;
}

Error setLevel(FormState& form, std::string_view value)
{
    const auto level = caseFromText<Correction>(value);
    if (!level) return "jābūt " + caseList<Correction>() + ".";
    form.correctionLevel = *level;
    return std::nullopt;
}

Error setSecurity(FormState& form, std::string_view value)
{
    if (value.empty()) return std::nullopt; // an empty cell keeps the window's WPA
    const auto security = caseFromText<Security>(value);
    if (!security) return "jābūt " + caseList<Security>() + ".";
    form.currentSecurity = *security;
    return std::nullopt;
}

Error setFlag(bool& field, std::string_view value)
{
    const auto on = parseYesNo(value);
    if (!on) return std::string("jābūt „jā” vai „nē” (1 vai 0).");
    field = *on;
    return std::nullopt;
}

// The window's size field keeps digits only, so any other character is
// refused here rather than silently dropped: "12.5" must not become 125.
Error setFontSize(FormState& form, std::string_view value)
{
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::string("jābūt veselam skaitlim (tikai cipari).");
    }
    // Past the largest size every number means the largest, however many digits
    // it has: read as a number, "9223372036854775808" would overflow.
    int number = 0;
    for (const char digit : value) number = std::min(number * 10 + (digit - '0'), MAX_LABEL_FONT_SIZE + 1);
    form.labelFontSize = number > MAX_LABEL_FONT_SIZE ? std::to_string(MAX_LABEL_FONT_SIZE) : std::string(value);
    if (!value.empty()) form.showLabel = true;
    return std::nullopt;
}

// A text field's setter and getter.
#define KVIKODS_TEXT_FIELD(member)                                                       \
    [](FormState& form, std::string_view value) -> Error {                               \
        form.member = value;                                                             \
        return std::nullopt;                                                             \
    },                                                                                   \
        [](const FormState& form) { return form.member; }

const std::vector<FormField> FIELDS = {
    {"ssid", "tīkla nosaukums (SSID)", false, {WIFI}, KVIKODS_TEXT_FIELD(ssid)},
    {"password", "parole (atstarpes paliek)", false, {WIFI}, KVIKODS_TEXT_FIELD(password)},
    {"security", "drošība: WPA, WEP vai nopass (noklusējums WPA)", false, {WIFI}, setSecurity,
     [](const FormState& form) { return std::string(rawValue(form.currentSecurity)); }},
    {"hidden", "slēpts tīkls", true, {WIFI},
     [](FormState& form, std::string_view value) { return setFlag(form.isHidden, value); },
     [](const FormState& form) { return std::string(form.isHidden ? "1" : "0"); }},
    {"url", "web adrese; bez „http” sākumā priekšā tiek likts „https://”", false, {URL},
     KVIKODS_TEXT_FIELD(urlString)},
    {"text", "teksts; „-” to nolasa no standarta ievades", false, {TEXT}, KVIKODS_TEXT_FIELD(plainText)},
    {"phone", "tālruņa numurs", false, {TEL, SMS}, KVIKODS_TEXT_FIELD(phoneNumber)},
    {"body", "īsziņas teksts", false, {SMS}, KVIKODS_TEXT_FIELD(smsBody)},
    {"first-name", "vārds", false, {CONTACT}, KVIKODS_TEXT_FIELD(vFirstName)},
    {"last-name", "uzvārds", false, {CONTACT}, KVIKODS_TEXT_FIELD(vLastName)},
    {"org", "organizācija", false, {CONTACT}, KVIKODS_TEXT_FIELD(vOrg)},
    {"title", "amats", false, {CONTACT}, KVIKODS_TEXT_FIELD(vTitle)},
    {"phone", "tālrunis", false, {CONTACT}, KVIKODS_TEXT_FIELD(vPhone)},
    {"email", "e-pasts", false, {CONTACT}, KVIKODS_TEXT_FIELD(vEmail)},
    {"url", "mājaslapa", false, {CONTACT}, KVIKODS_TEXT_FIELD(vURL)},
    {"lat", "platums; komats kļūst par punktu", false, {GEO},
     [](FormState& form, std::string_view value) -> Error {
         form.latitude = withDecimalPoints(value);
         return std::nullopt;
     },
     [](const FormState& form) { return form.latitude; }},
    {"lon", "garums; komats kļūst par punktu", false, {GEO},
     [](FormState& form, std::string_view value) -> Error {
         form.longitude = withDecimalPoints(value);
         return std::nullopt;
     },
     [](const FormState& form) { return form.longitude; }},
    {"level", "kļūdu korekcija: L, M, Q vai H (noklusējums Q)", false, {},
     [](FormState& form, std::string_view value) -> Error {
         return value.empty() ? std::nullopt : setLevel(form, value);
     }},
    {"caption", "paraksts zem koda", true, {},
     [](FormState& form, std::string_view value) { return setFlag(form.showLabel, value); }},
    // A caption text or size asks for the caption; it is not silently dropped.
    {"caption-text", "paraksta teksts (ieslēdz parakstu; bez tā — automātiskais)", false, {},
     [](FormState& form, std::string_view value) -> Error {
         form.labelTextOverride = value;
         if (!value.empty()) form.showLabel = true;
         return std::nullopt;
     }},
    {"font-size", "paraksta burtu lielums pikseļos, 8–96 (ieslēdz parakstu; noklusējums 18)", false, {},
     setFontSize},
};

#undef KVIKODS_TEXT_FIELD

} // namespace

bool FormField::usedBy(CliKind kind) const
{
    return kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

const std::vector<FormField>& formFields() { return FIELDS; }

const FormField* formField(std::string_view name, CliKind kind)
{
    for (const FormField& field : FIELDS) {
        if (field.name == name && field.usedBy(kind)) return &field;
    }
    return nullptr;
}

bool isFormFieldName(std::string_view name)
{
    return std::any_of(FIELDS.begin(), FIELDS.end(), [name](const FormField& field) { return field.name == name; });
}

FormState emptyForm(CliKind kind)
{
    FormState form;
    form.currentKind = kind.kind;
    form.currentPhoneMode = kind.phoneMode;
    return form;
}

std::optional<bool> parseYesNo(std::string_view text)
{
    // LibreOffice writes its Latvian PATIESS/APLAMS for TRUE/FALSE cells.
    static constexpr std::array<std::string_view, 7> yes{"1", "jā", "ja", "true", "yes", "patiess", "x"};
    static constexpr std::array<std::string_view, 7> no{"", "0", "nē", "ne", "false", "no", "aplams"};
    std::string word = asciiLower(text);
    // The long vowels in capitals: "JĀ", "NĒ".
    if (word == "jĀ") word = "jā";
    if (word == "nĒ") word = "nē";
    if (std::find(yes.begin(), yes.end(), word) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), word) != no.end()) return false;
    return std::nullopt;
}

} // namespace kvikods::batch
