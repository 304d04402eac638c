#pragma once
// CLI11 in Latvian: the help's labels, and parse errors told in our words.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

namespace kvikods::cli {

// The help layout with Latvian headings; set on the top app before any
// subcommand is added, so that they inherit it.
std::shared_ptr<CLI::Formatter> latvianFormatter();

// The Latvian message for a failed parse (not for --help).
std::string latvianParseError(const CLI::ParseError& error, const std::string& commandNames);

// The option group every option is listed under.
inline constexpr const char* OPTIONS_GROUP = "Opcijas";
inline constexpr const char* SUBCOMMANDS_GROUP = "Komandas";

} // namespace kvikods::cli
