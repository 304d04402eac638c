// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "exit_codes.h"
#include "files/fd_io.h"
#include "progress_line.h"

#include <charconv>
#include <unistd.h>

namespace kvikods::cli {

// Latvian writes a decimal comma; to_chars ignores the C locale.
std::string secondsText(double seconds)
{
    // Room for any ordinary duration with one decimal. A number too long for it makes to_chars
    // report an error, and the text becomes "? s" instead of being cut short.
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 1);
    std::string text = ec == std::errc{} ? std::string(digits, end) : "?";
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text + " s";
}

std::string messageLine(std::string_view text)
{
    return std::string(PROGRAM_NAME) + ": " + std::string(text);
}

void reportInfo(std::string_view text)
{
    // Nothing more can be said if standard error itself fails.
    static_cast<void>(writeAll(STDERR_FILENO, messageLine(text) + "\n"));
}

// Gives the code back so that a caller can report and leave in one statement, as main does with
// `return reportUsage(...)`.
int reportUsage(std::string_view text)
{
    reportInfo(text);
    return EXIT_USAGE;
}

int reportCsvError(std::string_view csvPath, std::size_t line, std::string_view text)
{
    const std::string where = csvPath == "-" ? std::string("standarta ievade") : std::string(csvPath);
    if (line == 0) return reportUsage(where + ": " + std::string(text));
    return reportUsage(where + ", " + std::to_string(line) + ". rinda: " + std::string(text));
}

std::string summaryLine(std::size_t written, std::size_t failed, std::string_view folder, double seconds)
{
    std::string text = "mapē „" + std::string(folder) + "” ";
    // The verb is part of each form because it changes with the number as well: "ierakstīts" or
    // "ierakstīti".
    text += countOf(written, {"ierakstīts # fails", "ierakstīts # failu", "ierakstīti # faili"});
    // A run without failures says nothing about them, rather than reporting zero.
    if (failed > 0) {
        text += ", " + countOf(failed, {"# rinda neizdevās", "# rindu neizdevās", "# rindas neizdevās"});
    }
    return text + " (" + secondsText(seconds) + ")";
}

} // namespace kvikods::cli
