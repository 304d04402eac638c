// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CLI11 in Latvian: the help's labels and layout, and parse errors told in our words.

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::cli {

// The help layout with Latvian headings, its columns aligned by the letters a
// terminal shows rather than by bytes; set on the top app before any
// subcommand is added, so that they inherit it.
std::shared_ptr<CLI::Formatter> latvianFormatter();

// How many columns `text` takes on a terminal: one per character, none for a
// combining mark. The help holds no wide (East Asian) characters.
std::size_t displayWidth(std::string_view text);

// " (palīdzība: kvikods-cli --help)", or with the subcommand's name before --help.
std::string helpHint(std::string_view command);

// The Latvian message for a failed parse (not for --help), with the hint for `command`.
std::string latvianParseError(const CLI::ParseError& error, const std::string& commandNames, std::string_view command);

// The message for what the parser left over: an unknown option, or a
// stray argument. "--", which ends the options, is not one of them, and what
// follows it (`afterOptionsEnd`) is an argument even when it starts with "-".
std::optional<std::string> leftoverMessage(const std::vector<std::string>& leftovers,
                                           const std::vector<std::string>& afterOptionsEnd);

// The option group every option is listed under.
inline constexpr const char* OPTIONS_GROUP = "Opcijas";
inline constexpr const char* SUBCOMMANDS_GROUP = "Komandas";

} // namespace kvikods::cli
