// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Messages on standard error, each on one line after "kvikods-cli: ".

#include <cstddef>
#include <string>
#include <string_view>

namespace kvikods::cli {

inline constexpr std::string_view PROGRAM_NAME = "kvikods-cli";

// "kvikods-cli: " + text.
std::string messageLine(std::string_view text);

// Writes messageLine(text) and a line end to standard error.
void reportInfo(std::string_view text);
// The same, and gives EXIT_USAGE.
int reportUsage(std::string_view text);
// "kvikods-cli: dati.csv, 12. rinda: …", and gives EXIT_USAGE.
int reportCsvError(std::string_view csvPath, std::size_t line, std::string_view text);

// "1,3 s".
std::string secondsText(double seconds);

// "mapē „out” ierakstīti 998 faili, 2 rindas neizdevās (1,3 s)".
std::string summaryLine(std::size_t written, std::size_t failed, std::string_view folder, double seconds);

} // namespace kvikods::cli
