// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One subcommand of kvikods-cli: it adds its options to its own CLI11 app
// and, once the command line is parsed, runs. A new subcommand is one more
// class of this kind and one more line in the command table.

#include <CLI/CLI.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace kvikods::cli {

class Command {
public:
    virtual ~Command() = default;
    // Gives the exit code.
    virtual int run() = 0;
};

struct RegisteredCommand {
    CLI::App* app;
    std::unique_ptr<Command> command;
};

// Which subcommands to add: all of them, or only the one the command line
// names (setting up every option of every command costs more start-up time
// than a small code takes to make).
struct CommandFilter {
    std::string_view only; // empty: all
    bool wants(std::string_view name) const { return only.empty() || only == name; }
};

// Adds the seven one-code subcommands (wifi … geo) to `parent`.
void addCodeCommands(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter);
// Adds `batch`.
void addBatchCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter);

// Adds `sheet`.
void addSheetCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter);

// Adds `read`.
void addReadCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands, CommandFilter filter);

inline constexpr std::string_view BATCH_COMMAND = "batch";
inline constexpr std::string_view READ_COMMAND = "read";
inline constexpr std::string_view SHEET_COMMAND = "sheet";

} // namespace kvikods::cli
