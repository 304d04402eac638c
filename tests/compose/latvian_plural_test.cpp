// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/latvian_plural.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace kvikods {
namespace {

// Checks which of three Latvian forms goes with a count, once against hand-written phrases and
// once against ICU's plural rules for "lv". nameOf serves both tests: its strings are compared
// directly with the keywords ICU returns, so they must stay exactly "one", "zero" and "other".
const char* nameOf(PluralForm form)
{
    switch (form) {
    case PluralForm::one: return "one";
    case PluralForm::zero: return "zero";
    case PluralForm::other: return "other";
    }
    return "?";
}

struct CountRow {
    std::uint64_t count;
    PluralForm form;
    const char* phrase; // what the summary line says
};

// The rows sit where the form changes: 1 and 101 take "one", but 11 and 111 take "zero", as do 10,
// 19 and 20.
const CountRow COUNT_ROWS[] = {
    {0, PluralForm::zero, "ierakstīts 0 failu"},
    {1, PluralForm::one, "ierakstīts 1 fails"},
    {2, PluralForm::other, "ierakstīti 2 faili"},
    {9, PluralForm::other, "ierakstīti 9 faili"},
    {10, PluralForm::zero, "ierakstīts 10 failu"},
    {11, PluralForm::zero, "ierakstīts 11 failu"}, // not "one", though it ends in 1
    {19, PluralForm::zero, "ierakstīts 19 failu"},
    {20, PluralForm::zero, "ierakstīts 20 failu"},
    {21, PluralForm::one, "ierakstīts 21 fails"},
    {100, PluralForm::zero, "ierakstīts 100 failu"},
    {101, PluralForm::one, "ierakstīts 101 fails"},
    {111, PluralForm::zero, "ierakstīts 111 failu"},
    {1000, PluralForm::zero, "ierakstīts 1000 failu"},
};

TEST(LatvianPlural, PicksTheFormThatAgreesWithTheCount)
{
    // The forms are given in the order one, zero, other.
    const CountedForms written{"ierakstīts # fails", "ierakstīts # failu", "ierakstīti # faili"};
    for (const CountRow& row : COUNT_ROWS) {
        SCOPED_TRACE(row.count);
        EXPECT_STREQ(nameOf(latvianPluralForm(row.count)), nameOf(row.form));
        std::string phrase = formFor(row.count, written);
        // A form without "#" would make find return npos, and replace would then throw.
        phrase.replace(phrase.find('#'), 1, std::to_string(row.count));
        EXPECT_EQ(phrase, row.phrase);
    }
}

TEST(LatvianPlural, AgreesWithIcuForLatvian)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale("lv"), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    for (std::uint64_t count = 0; count <= 1000; ++count) {
        std::string icuForm;
        // ICU's select has int32_t and double overloads, so the count needs the cast. toUTF8String
        // appends, which is why icuForm is new in each round.
        rules->select(static_cast<int32_t>(count)).toUTF8String(icuForm);
        EXPECT_EQ(nameOf(latvianPluralForm(count)), icuForm) << count;
    }
}

} // namespace
} // namespace kvikods
