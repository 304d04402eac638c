// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one list of the form's fields. Each entry says what the command line
// calls the field (its option, its batch column and its JSON name), which
// FormState member holds it, which kinds have it and what it is. The command
// line, the batch, `read --json`, the payload parser, the window's forms and
// the bash completion all read this list, so a new field is one line here
// plus its widget.

#include "form_state.h"

#include <array>
#include <string_view>
#include <variant>

namespace kvikods {

// The seven forms a field can belong to: the phone kind counts once per mode.
class KindSet {
public:
    static constexpr KindSet of(QRKind kind, PhoneMode mode) { return KindSet(bit(kind, mode)); }
    // Both modes of the phone kind.
    static constexpr KindSet of(QRKind kind) { return of(kind, PhoneMode::tel) | of(kind, PhoneMode::sms); }
    // The shared options (caption, level): every kind has them.
    static constexpr KindSet every() { return KindSet(EVERY); }

    constexpr KindSet operator|(KindSet other) const { return KindSet(bits_ | other.bits_); }
    constexpr bool has(QRKind kind, PhoneMode mode) const { return (bits_ & bit(kind, mode)) != 0; }
    // In either mode, for the phone kind.
    constexpr bool hasAnyMode(QRKind kind) const { return has(kind, PhoneMode::tel) || has(kind, PhoneMode::sms); }
    constexpr bool isEvery() const { return bits_ == EVERY; }

private:
    static constexpr unsigned EVERY = (1u << (allCases<QRKind>().size() * 2)) - 1;
    // Every kind but the phone kind keeps both mode bits set together.
    static constexpr unsigned bit(QRKind kind, PhoneMode mode)
    {
        const unsigned index = static_cast<unsigned>(kind) * 2;
        if (kind != QRKind::telSms) return 3u << index;
        return 1u << (index + (mode == PhoneMode::sms ? 1 : 0));
    }
    constexpr explicit KindSet(unsigned bits) : bits_(bits) {}
    unsigned bits_;
};

enum class FieldType {
    text,   // any text, kept as typed
    number, // digits only; a caption size
    choice, // one case of an enumeration, by its raw value
    flag,   // on or off
};

// How the field keeps typed text: as it is, or with every decimal comma made
// a full stop, as the window's position fields do.
enum class TextRule { asTyped, decimalPoint };

using FieldMember = std::variant<std::string FormState::*, bool FormState::*, Security FormState::*,
                                 Correction FormState::*>;

struct FormFieldEntry {
    std::string_view name; // option without dashes, batch column and JSON name
    std::string_view help; // Latvian, for --help
    FieldType type;
    KindSet kinds;
    FieldMember member;
    TextRule rule = TextRule::asTyped;
    // Giving it a value asks for the caption: a caption's text or size is never silently dropped.
    bool asksForCaption = false;
    // On the command line, "-" reads the value from standard input.
    bool dashReadsStandardInput = false;
};

// Each kind's fields in the window's order, then the shared caption and level.
// Two kinds may use one name ("phone", "url") for different members.
inline constexpr std::array FORM_FIELDS{
    FormFieldEntry{"ssid", "tīkla nosaukums (SSID)", FieldType::text, KindSet::of(QRKind::wifi), &FormState::ssid},
    FormFieldEntry{"password", "parole (atstarpes paliek)", FieldType::text, KindSet::of(QRKind::wifi),
                   &FormState::password},
    FormFieldEntry{"security", "drošība: WPA, WEP vai nopass (noklusējums WPA)", FieldType::choice,
                   KindSet::of(QRKind::wifi), &FormState::currentSecurity},
    FormFieldEntry{"hidden", "slēpts tīkls", FieldType::flag, KindSet::of(QRKind::wifi), &FormState::isHidden},
    FormFieldEntry{"url", "web adrese; bez „http” sākumā priekšā tiek likts „https://”", FieldType::text,
                   KindSet::of(QRKind::url), &FormState::urlString},
    FormFieldEntry{"text", "teksts; „-” to nolasa no standarta ievades", FieldType::text, KindSet::of(QRKind::text),
                   &FormState::plainText, TextRule::asTyped, false, true},
    FormFieldEntry{"phone", "tālruņa numurs", FieldType::text, KindSet::of(QRKind::telSms), &FormState::phoneNumber},
    FormFieldEntry{"body", "īsziņas teksts", FieldType::text, KindSet::of(QRKind::telSms, PhoneMode::sms),
                   &FormState::smsBody},
    FormFieldEntry{"first-name", "vārds", FieldType::text, KindSet::of(QRKind::contact), &FormState::vFirstName},
    FormFieldEntry{"last-name", "uzvārds", FieldType::text, KindSet::of(QRKind::contact), &FormState::vLastName},
    FormFieldEntry{"org", "organizācija", FieldType::text, KindSet::of(QRKind::contact), &FormState::vOrg},
    FormFieldEntry{"title", "amats", FieldType::text, KindSet::of(QRKind::contact), &FormState::vTitle},
    FormFieldEntry{"phone", "tālrunis", FieldType::text, KindSet::of(QRKind::contact), &FormState::vPhone},
    FormFieldEntry{"email", "e-pasts", FieldType::text, KindSet::of(QRKind::contact), &FormState::vEmail},
    FormFieldEntry{"url", "mājaslapa", FieldType::text, KindSet::of(QRKind::contact), &FormState::vURL},
    FormFieldEntry{"lat", "platums; komats kļūst par punktu", FieldType::text, KindSet::of(QRKind::geo),
                   &FormState::latitude, TextRule::decimalPoint},
    FormFieldEntry{"lon", "garums; komats kļūst par punktu", FieldType::text, KindSet::of(QRKind::geo),
                   &FormState::longitude, TextRule::decimalPoint},
    FormFieldEntry{"level", "kļūdu korekcija: L, M, Q vai H (noklusējums Q)", FieldType::choice, KindSet::every(),
                   &FormState::correctionLevel},
    FormFieldEntry{"caption", "paraksts zem koda", FieldType::flag, KindSet::every(), &FormState::showLabel},
    FormFieldEntry{"caption-text", "paraksta teksts (ieslēdz parakstu; bez tā — automātiskais)", FieldType::text,
                   KindSet::every(), &FormState::labelTextOverride, TextRule::asTyped, true},
    FormFieldEntry{"font-size", "paraksta burtu lielums pikseļos, 8–96 (ieslēdz parakstu; noklusējums 18)",
                   FieldType::number, KindSet::every(), &FormState::labelFontSize, TextRule::asTyped, true},
};

// The field that `member` holds; every FORM_FIELDS member has exactly one.
constexpr const FormFieldEntry& formFieldOf(FieldMember member)
{
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.member == member) return field;
    }
    throw "not a field of the table"; // at compile time: a member the table lacks does not build
}

namespace detail {

// The member's type must be the one its field type reads and writes.
constexpr bool memberFitsType(const FormFieldEntry& field)
{
    switch (field.type) {
    case FieldType::text:
    case FieldType::number: return std::holds_alternative<std::string FormState::*>(field.member);
    case FieldType::flag: return std::holds_alternative<bool FormState::*>(field.member);
    case FieldType::choice:
        return std::holds_alternative<Security FormState::*>(field.member) ||
               std::holds_alternative<Correction FormState::*>(field.member);
    }
    return false;
}

// One form never has two fields of one name, nor two fields for one member.
constexpr bool namesAndMembersAreUnique()
{
    for (std::size_t i = 0; i < FORM_FIELDS.size(); ++i) {
        for (std::size_t j = i + 1; j < FORM_FIELDS.size(); ++j) {
            if (FORM_FIELDS[i].member == FORM_FIELDS[j].member) return false;
            if (FORM_FIELDS[i].name != FORM_FIELDS[j].name) continue;
            for (QRKind kind : allCases<QRKind>()) {
                for (PhoneMode mode : allCases<PhoneMode>()) {
                    if (FORM_FIELDS[i].kinds.has(kind, mode) && FORM_FIELDS[j].kinds.has(kind, mode)) return false;
                }
            }
        }
    }
    return true;
}

constexpr bool everyMemberFitsItsType()
{
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (!memberFitsType(field)) return false;
    }
    return true;
}

static_assert(everyMemberFitsItsType(), "a field's member does not hold its type");
static_assert(namesAndMembersAreUnique(), "a form has two fields of one name or one member");

} // namespace detail

// Every field of `kind` (in either phone mode, the shared options left out)
// set in `into` as `from` holds it. The parser opens a code this way: the kind's fields
// come from the code and every other field stays as it was.
void copyKindFields(const FormState& from, FormState& into, QRKind kind);

} // namespace kvikods
