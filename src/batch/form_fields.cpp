// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fields.h"

#include "compose/ascii_case.h"
#include "compose/label_font_size.h"
#include "compose/typed_text.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace kvikods::batch {

namespace {

using Error = std::optional<std::string>;

// The enumeration case whose raw value matches in any ASCII letter case:
// "q" on a command line can mean nothing but Q.
template <typename E> std::optional<E> caseFromText(std::string_view text)
{
    for (E value : allCases<E>()) {
        if (equalsAnyCase(rawValue(value), text)) return value;
    }
    return std::nullopt;
}

template <typename E> std::string caseList(std::string_view comma, std::string_view last)
{
    std::string list;
    const auto& cases = allCases<E>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The last separator goes before the final case only: four levels read "L, M, Q vai H".
        if (i > 0) list += i + 1 == cases.size() ? last : comma;
        list += rawValue(cases[i]);
    }
    return list;
}

template <typename E> Error setChoice(E& member, std::string_view value)
{
    if (value.empty()) return std::nullopt; // an empty cell keeps the window's default
    const auto chosen = caseFromText<E>(value);
    if (!chosen) return "jābūt " + caseList<E>(", ", " vai ") + ".";
    member = *chosen;
    return std::nullopt;
}

Error setFlag(bool& member, std::string_view value)
{
    // An empty value reads as no, so unlike an empty choice it overwrites the member.
    const auto on = parseYesNo(value);
    if (!on) return std::string("jābūt „jā” vai „nē” (1 vai 0).");
    member = *on;
    return std::nullopt;
}

// The window's size field keeps digits only, so any other character is
// refused here rather than silently dropped: "12.5" must not become 125.
Error setNumber(std::string& member, std::string_view value)
{
    // Signs and spaces fail too. all_of is true for no characters, so an empty value passes and is
    // stored empty.
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::string("jābūt veselam skaitlim (tikai cipari).");
    }
    // Past the largest size every number means the largest, however many digits
    // it has: read as a number, "9223372036854775808" would overflow.
    int number = 0;
    // Clamped after each digit, number never passes the maximum plus one, so the next
    // multiplication cannot overflow; the extra one still tells "too large" from the maximum
    // itself.
    for (const char digit : value) number = std::min(number * 10 + (digit - '0'), MAX_LABEL_FONT_SIZE + 1);
    // A value in range is stored as typed, leading zeros included.
    member = number > MAX_LABEL_FONT_SIZE ? std::to_string(MAX_LABEL_FONT_SIZE) : std::string(value);
    return std::nullopt;
}

Error setText(std::string& member, TextRule rule, std::string_view value)
{
    // No text is refused. The Error return matches setNumber(), so applyField() can choose between
    // the two in one expression.
    member = rule == TextRule::decimalPoint ? withDecimalPoints(value) : std::string(value);
    return std::nullopt;
}

} // namespace

bool usedBy(const FormFieldEntry& field, CliKind kind)
{
    return field.kinds.has(kind.kind, kind.phoneMode);
}

const FormFieldEntry* formField(std::string_view name, CliKind kind)
{
    for (const FormFieldEntry& field : FORM_FIELDS) {
        // Name and kind are tested together, so an entry of this name for another kind does not
        // end the search. The pointer leads into the shared table and is not the caller's to free.
        if (field.name == name && usedBy(field, kind)) return &field;
    }
    return nullptr;
}

bool isFormFieldName(std::string_view name)
{
    // Ignores the kind: true here with a null formField() means the field exists, but not for that
    // kind.
    return std::any_of(FORM_FIELDS.begin(), FORM_FIELDS.end(),
                       [name](const FormFieldEntry& field) { return field.name == name; });
}

std::vector<std::string> choiceValues(const FormFieldEntry& field)
{
    return std::visit(
        [](auto member) {
            std::vector<std::string> values;
            using Value = std::remove_cvref_t<decltype(std::declval<FormState&>().*member)>;
            // allCases is instantiated for enumerations alone; for a bool or string member this
            // branch is discarded and the list stays empty.
            if constexpr (std::is_enum_v<Value>) {
                for (Value value : allCases<Value>()) values.emplace_back(rawValue(value));
            }
            return values;
        },
        field.member);
}

std::string valueName(const FormFieldEntry& field)
{
    switch (field.type) {
    case FieldType::text: return "TEKSTS";
    case FieldType::number: return "N";
    case FieldType::flag: return {};
    case FieldType::choice: break;
    }
    std::string names;
    for (const std::string& value : choiceValues(field)) names += (names.empty() ? "" : "|") + value;
    return names;
}

std::optional<std::string> applyField(FormState& form, const FormFieldEntry& field, std::string_view value)
{
    const Error why = std::visit(
        [&](auto member) -> Error {
            auto& slot = form.*member;
            using Value = std::remove_reference_t<decltype(slot)>;
            if constexpr (std::is_same_v<Value, bool>) {
                return setFlag(slot, value);
            } else if constexpr (std::is_same_v<Value, std::string>) {
                // Numbers and plain text are both strings in the form, so only the table's type
                // tells them apart.
                return field.type == FieldType::number ? setNumber(slot, value) : setText(slot, field.rule, value);
            } else {
                return setChoice(slot, value);
            }
        },
        field.member);
    // Runs after the setter so that a refused value cannot switch the caption on; an empty one
    // leaves showLabel as it was.
    if (!why && field.asksForCaption && !value.empty()) form.showLabel = true;
    return why;
}

std::string fieldValue(const FormState& form, const FormFieldEntry& field)
{
    return std::visit(
        [&form](auto member) -> std::string {
            // form is const here, so Value must drop the const as well as the reference: const
            // bool would not match bool and would fall through to rawValue.
            const auto& slot = form.*member;
            using Value = std::remove_cvref_t<decltype(slot)>;
            if constexpr (std::is_same_v<Value, bool>) {
                return slot ? "1" : "0";
            } else if constexpr (std::is_same_v<Value, std::string>) {
                return slot;
            } else {
                return std::string(rawValue(slot));
            }
        },
        field.member);
}

FormState emptyForm(CliKind kind)
{
    FormState form;
    // The two are set together because usedBy() picks a kind's fields by the same pair.
    form.currentKind = kind.kind;
    form.currentPhoneMode = kind.phoneMode;
    return form;
}

std::optional<bool> parseYesNo(std::string_view text)
{
    // LibreOffice writes its Latvian PATIESS/APLAMS for TRUE/FALSE cells.
    static constexpr std::array<std::string_view, 7> yes{"1", "jā", "ja", "true", "yes", "patiess", "x"};
    static constexpr std::array<std::string_view, 7> no{"", "0", "nē", "ne", "false", "no", "aplams"};
    // Only ASCII letters change, so "JĀ" becomes "jĀ" and needs the exact replacement below, while
    // "PATIESS" is ready to match.
    std::string word = lowerAscii(text);
    // The long vowels in capitals: "JĀ", "NĒ".
    if (word == "jĀ") word = "jā";
    if (word == "nĒ") word = "nē";
    if (std::find(yes.begin(), yes.end(), word) != yes.end()) return true;
    if (std::find(no.begin(), no.end(), word) != no.end()) return false;
    // An unknown word is not taken as no: the empty result lets setFlag() refuse it and leave the
    // member unchanged.
    return std::nullopt;
}

} // namespace kvikods::batch
