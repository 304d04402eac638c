// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/field_table.h"
#include "compose/form_state.h"
#include "compose/kinds.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kvikods {
namespace {

// Pins down the values a fresh FormState starts with and the text spellings of the form's enums.
// rawValuesInOrder turns allCases into a list of strings, so one vector comparison checks the
// number, order and spelling of the cases together. The other enum tests follow the mapping in
// both directions: rawValue and then fromRawValue must return to the same case, and a string that
// is merely close to a raw value must give no case at all.
template <typename E> std::vector<std::string_view> rawValuesInOrder()
{
    std::vector<std::string_view> values;
    for (E value : allCases<E>()) values.push_back(rawValue(value));
    return values;
}

TEST(FormStateTest, FreshStateHasTheStartingValues)
{
    const FormState state;
    EXPECT_EQ(state.currentKind, QRKind::wifi);
    EXPECT_EQ(state.correctionLevel, Correction::Q);
    EXPECT_EQ(state.currentSecurity, Security::WPA);
    EXPECT_EQ(state.currentPhoneMode, PhoneMode::tel);
    EXPECT_FALSE(state.showLabel);
    EXPECT_FALSE(state.showPassword);
    EXPECT_FALSE(state.isHidden);
    EXPECT_EQ(state.labelFontSize, "18");
    // Read through the class and not through `state`: the scale is a static member, shared by all
    // forms.
    EXPECT_EQ(FormState::qrScale, 12.0);
    EXPECT_FALSE(state.errorText.has_value());
    EXPECT_TRUE(state.lastPayloadPreview.empty());
    for (const FormFieldEntry& field : FORM_FIELDS) {
        // std::get below asks for a pointer to a std::string member, so entries of other types
        // have to be skipped first. labelFontSize starts as "18"; listing it as a text entry would
        // make this loop fail.
        if (field.type != FieldType::text) continue;
        EXPECT_TRUE((state.*std::get<std::string FormState::*>(field.member)).empty()) << field.name;
    }
}

// The order is the order of the selector buttons and pickers.
TEST(EnumTest, AllCasesGiveTheRawValuesInDeclaredOrder)
{
    using V = std::vector<std::string_view>;
    EXPECT_EQ(rawValuesInOrder<QRKind>(),
              (V{"Wi-Fi", "Web saite", "Teksts", "Tel / SMS", "Kontakts", "Atrašanās vieta"}));
    EXPECT_EQ(rawValuesInOrder<Correction>(), (V{"L", "M", "Q", "H"}));
    EXPECT_EQ(rawValuesInOrder<Security>(), (V{"WPA", "WEP", "nopass"}));
    EXPECT_EQ(rawValuesInOrder<PhoneMode>(), (V{"Telefons", "SMS"}));
}

TEST(EnumTest, EveryRawValueLeadsBackToItsCase)
{
    // fromRawValue gives an optional, and an empty one never equals a case, so a failed lookup
    // fails the test too. Two cases sharing one raw value would also show up, because the string
    // can lead back to only one of them.
    for (QRKind kind : allCases<QRKind>()) EXPECT_EQ(fromRawValue<QRKind>(rawValue(kind)), kind);
    for (Correction level : allCases<Correction>()) {
        EXPECT_EQ(fromRawValue<Correction>(rawValue(level)), level);
    }
    for (Security security : allCases<Security>()) {
        EXPECT_EQ(fromRawValue<Security>(rawValue(security)), security);
    }
    for (PhoneMode mode : allCases<PhoneMode>()) EXPECT_EQ(fromRawValue<PhoneMode>(rawValue(mode)), mode);
}

TEST(EnumTest, CoreImageValueIsTheLevelLetter)
{
    // Written as literals instead of being compared with rawValue, so a change made to both
    // functions alike is still noticed.
    EXPECT_EQ(coreImageValue(Correction::L), "L");
    EXPECT_EQ(coreImageValue(Correction::M), "M");
    EXPECT_EQ(coreImageValue(Correction::Q), "Q");
    EXPECT_EQ(coreImageValue(Correction::H), "H");
}

// Only the whole raw value, with the exact letter case, names a case.
TEST(EnumTest, FromRawValueRejectsNearMisses)
{
    struct Row {
        const char* why;
        std::string_view raw;
    };
    const Row correctionRows[] = {
        {"lower case", "q"}, {"leading space", " Q"}, {"trailing space", "Q "},
        {"empty", ""},       {"two letters", "QQ"},
    };
    for (const Row& row : correctionRows) {
        EXPECT_FALSE(fromRawValue<Correction>(row.raw).has_value()) << row.why;
    }
    const Row kindRows[] = {
        {"case name, not title", "wifi"},
        {"lower-case title", "atrašanās vieta"},
        {"without the accent", "Atrasanas vieta"},
        {"spaces dropped", "Tel/SMS"},
        {"title prefix", "Web"},
    };
    for (const Row& row : kindRows) EXPECT_FALSE(fromRawValue<QRKind>(row.raw).has_value()) << row.why;
    // A lookup by prefix would take "WPA2" for WPA. The two phone strings below are the case
    // names, while the raw values are "SMS" and "Telefons".
    EXPECT_FALSE(fromRawValue<Security>("WPA2").has_value());
    EXPECT_FALSE(fromRawValue<PhoneMode>("sms").has_value());
    EXPECT_FALSE(fromRawValue<PhoneMode>("tel").has_value());
}

} // namespace
} // namespace kvikods
