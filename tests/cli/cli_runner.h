// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the real kvikods-cli program, as a script or a terminal would.

#include <string>
#include <sys/types.h>
#include <vector>

namespace kvikods::test {

struct CliRun {
    int exitCode = -1; // -1 when it did not exit normally
    std::string out;
    std::string err; // with a terminal: everything the terminal showed
};

struct CliOptions {
    std::string input;          // standard input
    std::string folder;         // working folder; empty: the test's own
    bool terminal = false;      // standard output and error on a pseudo-terminal
    bool unprivileged = false;  // run as "nobody" when the test runs as root, so permissions apply
};

CliRun runCli(const std::vector<std::string>& args, const CliOptions& options = {});

// Starts the program without waiting, output discarded; gives its pid.
pid_t startCli(const std::vector<std::string>& args);

} // namespace kvikods::test
