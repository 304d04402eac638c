// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch's counted phrases agree with their number, as Latvian needs:
// the participle too, and the zero form for numbers ending in 0 or 11..19.

#include "cli/messages.h"
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kvikods::cli {
namespace {

struct SummaryRow {
    std::size_t written;
    std::size_t failed;
    const char* text;
};

const SummaryRow SUMMARY_ROWS[] = {
    {1, 0, "mapē „o” ierakstīts 1 fails (0,5 s)"},
    {2, 1, "mapē „o” ierakstīti 2 faili, 1 rinda neizdevās (0,5 s)"},
    {10, 2, "mapē „o” ierakstīts 10 failu, 2 rindas neizdevās (0,5 s)"},
    {11, 11, "mapē „o” ierakstīts 11 failu, 11 rindu neizdevās (0,5 s)"},
    {0, 20, "mapē „o” ierakstīts 0 failu, 20 rindu neizdevās (0,5 s)"},
    {21, 111, "mapē „o” ierakstīts 21 fails, 111 rindu neizdevās (0,5 s)"},
    {12345, 101, "mapē „o” ierakstīti 12 345 faili, 101 rinda neizdevās (0,5 s)"},
};

TEST(CountedPhrases, SummaryAgreesWithBothCounts)
{
    for (const SummaryRow& row : SUMMARY_ROWS) {
        EXPECT_EQ(summaryLine(row.written, row.failed, "o", 0.5), row.text);
    }
}

TEST(CountedPhrases, ProgressRowsAgreeWithTheTotal)
{
    EXPECT_EQ(progressText(0, 1, 0), "0 / 1 rinda");
    EXPECT_EQ(progressText(3, 10, 0), "3 / 10 rindu");
    EXPECT_EQ(progressText(5, 1000000, 0), "5 / 1 000 000 rindu");
    EXPECT_EQ(progressText(5, 12, 0), "5 / 12 rindu");
    EXPECT_EQ(progressText(5, 22, 0), "5 / 22 rindas");
}

} // namespace
} // namespace kvikods::cli
