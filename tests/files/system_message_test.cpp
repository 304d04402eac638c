// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The system's reasons in Latvian words, never the C library's English.
#include "files/system_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace kvikods {
namespace {

struct ReasonCase {
    const char* name;
    int error;
    const char* text;
};

void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

class Reason : public testing::TestWithParam<ReasonCase> {};

TEST_P(Reason, IsTheLatvianText) { EXPECT_EQ(systemMessage(GetParam().error), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Errors, Reason,
    testing::Values(ReasonCase{"no_permission", EACCES, "nav atļaujas"},
                    ReasonCase{"not_permitted_reads_the_same", EPERM, "nav atļaujas"},
                    ReasonCase{"disk_full", ENOSPC, "diskā nav vietas"},
                    // The command line adds its own hint to this one.
                    ReasonCase{"exists_without_hint", EEXIST, "fails jau ir"},
                    ReasonCase{"missing", ENOENT, "nav tādas mapes vai faila"},
                    // Rare ones: the symbolic name, which a search finds.
                    ReasonCase{"rare_by_name", ECHRNG, "sistēmas kļūda ECHRNG"},
                    ReasonCase{"unknown_by_number", 99999, "sistēmas kļūda 99999"}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

TEST(Reason, NoErrnoGivesTheLibrarysEnglish)
{
    for (int error = 1; error < 134; ++error) {
        const std::string text = systemMessage(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_NE(text, std::strerror(error)) << error;
    }
}

} // namespace
} // namespace kvikods
