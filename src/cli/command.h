#pragma once
// One subcommand of kvikods-cli: it adds its options to its own CLI11 app
// and, once the command line is parsed, runs. A new subcommand is one more
// class of this kind and one more line in the command table.

#include <CLI/CLI.hpp>

#include <memory>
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

// Adds the seven one-code subcommands (wifi … geo) to `parent`.
void addCodeCommands(CLI::App& parent, std::vector<RegisteredCommand>& commands);
// Adds `batch`.
void addBatchCommand(CLI::App& parent, std::vector<RegisteredCommand>& commands);

} // namespace kvikods::cli
