// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV edge cases, read by the batch's reader straight from a pipe, and
// what the batch makes of a header and a row.

#include "batch/batch_columns.h"
#include "batch/csv_reader.h"

#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace kvikods::batch {
namespace {

struct CsvCase {
    const char* name;
    std::string input;
    std::vector<CsvRow> rows;   // header first
    std::optional<CsvError> error;
};

std::vector<CsvRow> rowsOf(std::initializer_list<std::pair<std::size_t, std::vector<std::string>>> rows)
{
    std::vector<CsvRow> out;
    for (const auto& [line, fields] : rows) out.push_back({line, fields});
    return out;
}

const CsvCase CASES[] = {
    {"QuotedDelimiterAndDoubledQuotes", "kind,text\ntext,\"a, \"\"b\"\" c\"\n",
     rowsOf({{1, {"kind", "text"}}, {2, {"text", "a, \"b\" c"}}}), std::nullopt},
    // The row keeps its first line's number; the next row counts every line.
    {"LineBreaksInsideField", "kind,text\ntext,\"one\r\ntwo\nthree\"\nurl,x\n",
     rowsOf({{1, {"kind", "text"}}, {2, {"text", "one\r\ntwo\nthree"}}, {5, {"url", "x"}}}), std::nullopt},
    {"CrLfLineEnds", "kind,url\r\nurl,a\r\nurl,b\r\n",
     rowsOf({{1, {"kind", "url"}}, {2, {"url", "a"}}, {3, {"url", "b"}}}), std::nullopt},
    {"BomIsNotPartOfTheFirstName", "\xEF\xBB\xBFkind,url\nurl,a\n",
     rowsOf({{1, {"kind", "url"}}, {2, {"url", "a"}}}), std::nullopt},
    // LibreOffice in a Latvian locale; the comma in a cell is then plain text.
    {"SemicolonFromHeader", "kind;lat;lon\ngeo;56,95;24,1\n",
     rowsOf({{1, {"kind", "lat", "lon"}}, {2, {"geo", "56,95", "24,1"}}}), std::nullopt},
    {"EmptyLinesAndEmptyRowsSkipped", "kind;url\n\n\r\n;\nurl;a\n\n",
     rowsOf({{1, {"kind", "url"}}, {5, {"url", "a"}}}), std::nullopt},
    // Spaces belong to the field (a Wi-Fi password may have them).
    {"SpacesKept", "kind,password\nwifi, p w \n", rowsOf({{1, {"kind", "password"}}, {2, {"wifi", " p w "}}}),
     std::nullopt},
    {"LastLineWithoutLineEnd", "kind,url\nurl,a", rowsOf({{1, {"kind", "url"}}, {2, {"url", "a"}}}), std::nullopt},
    {"UnclosedQuote", "kind,text\ntext,ok\ntext,\"never\nclosed\n", rowsOf({{1, {"kind", "text"}}, {2, {"text", "ok"}}}),
     CsvError{3, "pēdiņas nav aizvērtas līdz faila beigām"}},
    {"StrayQuoteAfterField", "kind,text\ntext,\"a\"b\n", rowsOf({{1, {"kind", "text"}}}),
     CsvError{2, "pēdiņas nav pēc CSV likumiem (RFC 4180)"}},
    {"InvalidUtf8", "kind,text\ntext,ok\ntext,\xC3\x28\n", rowsOf({{1, {"kind", "text"}}, {2, {"text", "ok"}}}),
     CsvError{3, "teksts nav derīgs UTF-8"}},
    // An encoded surrogate is not UTF-8 either.
    {"SurrogateIsInvalid", "kind,text\ntext,\xED\xA0\x80\n", rowsOf({{1, {"kind", "text"}}}),
     CsvError{2, "teksts nav derīgs UTF-8"}},
};

class CsvEdgeCases : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvEdgeCases, RowsAndErrors)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    std::thread writer([&] {
        const std::string& input = GetParam().input;
        EXPECT_EQ(::write(pipeFds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        ::close(pipeFds[1]);
    });
    CsvReader reader(pipeFds[0]);
    std::vector<CsvRow> rows;
    while (auto row = reader.next()) rows.push_back(*row);
    writer.join();
    ::close(pipeFds[0]);

    ASSERT_EQ(rows.size(), GetParam().rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].line, GetParam().rows[i].line) << "row " << i;
        EXPECT_EQ(rows[i].fields, GetParam().rows[i].fields) << "row " << i;
    }
    ASSERT_EQ(reader.error().has_value(), GetParam().error.has_value());
    if (GetParam().error) {
        EXPECT_EQ(reader.error()->line, GetParam().error->line);
        EXPECT_EQ(reader.error()->message, GetParam().error->message);
    }
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvEdgeCases, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// libcsv is opened at the first read: a system without it, or with a library
// of that name that lacks a call, gets the reason as the file's error, not a
// crash. libc stands in for a library without libcsv's calls.
TEST(CsvLibrary, MissingOrWrongLibraryIsTheReadError)
{
    struct Case {
        const char* soname;
        std::string message;
    };
    const Case cases[] = {
        {"libkvikods-no-such-csv.so.3",
         "CSV bibliotēku „libkvikods-no-such-csv.so.3” nevar ielādēt; programma nav pilnīgi uzstādīta"},
        {"libc.so.6", "CSV bibliotēka „libc.so.6” nav tā, ar kuru programma būvēta"},
    };
    for (const Case& c : cases) {
        const CsvLibrary library = openCsvLibrary(c.soname);
        ASSERT_TRUE(std::holds_alternative<std::string>(library)) << c.soname;
        EXPECT_EQ(std::get<std::string>(library), c.message);

        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        ASSERT_EQ(::write(pipeFds[1], "kind,url\nurl,a\n", 15), 15);
        ::close(pipeFds[1]);
        CsvReader reader(pipeFds[0], library);
        EXPECT_FALSE(reader.next().has_value()) << c.soname;
        ASSERT_TRUE(reader.error().has_value()) << c.soname;
        EXPECT_EQ(reader.error()->line, 0u);
        EXPECT_EQ(reader.error()->message, c.message);
        ::close(pipeFds[0]);
    }
    // The soname the build took from the library it found opens here.
    EXPECT_TRUE(std::holds_alternative<CsvCalls>(csvLibrary()));
}

// Header names and kind cells in any letter case, as spreadsheets write them;
// the choices' own values (WPA, L …) were already read so.
TEST(BatchColumns, NamesAndKindsInAnyLetterCase)
{
    const auto mapped = mapColumns({"Kind", " URL ", "File", "Level"}, false);
    ASSERT_TRUE(std::holds_alternative<BatchColumns>(mapped)) << std::get<std::string>(mapped);
    const auto& columns = std::get<BatchColumns>(mapped);
    const auto row = rowForm(CsvRow{2, {"URL", "a.lv", "x.png", "h"}}, columns, BatchDefaults{});
    ASSERT_TRUE(std::holds_alternative<RowForm>(row)) << std::get<std::string>(row);
    EXPECT_EQ(std::get<RowForm>(row).form.currentKind, QRKind::url);
    EXPECT_EQ(std::get<RowForm>(row).form.urlString, "a.lv");
    EXPECT_EQ(std::get<RowForm>(row).form.correctionLevel, Correction::H);
    EXPECT_EQ(std::get<RowForm>(row).file, "x.png");

    EXPECT_EQ(cliKindNamed("SMS"), (CliKind{QRKind::telSms, PhoneMode::sms}));
    EXPECT_EQ(cliKindNamed("Contact"), CliKind{QRKind::contact});
    EXPECT_FALSE(cliKindNamed("smss").has_value());

    const auto twice = mapColumns({"kind", "url", "URL"}, false);
    ASSERT_TRUE(std::holds_alternative<std::string>(twice));
    EXPECT_EQ(std::get<std::string>(twice), "kolonna „URL” ir divreiz");
}

} // namespace
} // namespace kvikods::batch
