// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>

namespace kvikods {
namespace {

// The configuration read on the warm-up thread is the one later lookups use:
// a face for the window's sans-serif text is found from it.
TEST(FontConfigWarmUpTest, LeavesTheConfigurationReadyForLookups)
{
    FontConfigWarmUp warmUp;
    warmUp.finish();
    warmUp.finish(); // a second wait, then the destructor's, must not join twice

    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    ASSERT_NE(pattern, nullptr);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    ASSERT_NE(match, nullptr);
    FcChar8* file = nullptr;
    EXPECT_EQ(FcPatternGetString(match.get(), FC_FILE, 0, &file), FcResultMatch);
}

} // namespace
} // namespace kvikods
