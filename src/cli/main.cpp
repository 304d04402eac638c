// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// kvikods-cli: the app's codes from the command line, one at a time or a
// whole CSV at once, and the codes in images read back.

#include "batch/cli_kind.h"
#include "code_output.h"
#include "command.h"
#include "exit_codes.h"
#include "latvian_cli.h"
#include "messages.h"
#include "qt_module_loader.h"
#include "system_message.h"
#include "version/version.h"


#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <new>
#include <string_view>
#include <system_error>
#include <unistd.h>

using namespace kvikods::cli;
using namespace kvikods::batch;

namespace {

// A script may start us with standard input, output or error closed
// ("kvikods-cli … >&-"). The next file opened, by us or by a library, would
// then get that number, and the code would be written into it. /dev/null,
// opened the other way round, holds the number instead: a write to it fails
// with EBADF, as the closed stream would, and the failure is reported.
void holdClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    const std::string versionText = "kvikods-cli " + std::string(kvikods::VERSION);
    // The commonest probe of all is answered before any parser is set up.
    if (argc == 2 && (std::string_view(argv[1]) == "--version" || std::string_view(argv[1]) == "-V")) {
        std::cout << versionText << '\n';
        return EXIT_ALL_GOOD;
    }
    CLI::App app("Kvikods QR kodi no komandrindas: viens kods vai katrai CSV rindai savs.", "kvikods-cli");
    app.formatter(latvianFormatter());
    app.option_defaults()->group(OPTIONS_GROUP);
    app.set_help_flag("-h,--help", "parāda šo palīdzību");
    app.set_version_flag("-V,--version", versionText, "parāda versiju");
    // A repeated option means its last value, as in most programs; a script
    // can then put its defaults first and let the caller's come after.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.require_subcommand(1);
    // Unknown arguments are gathered and reported below, first one first.
    app.allow_extras();
    app.footer("Izeja: 0 — viss izdevās, 1 — kāds kods neizdevās (vai programma nav pilnīgi uzstādīta),\n"
               "2 — nepareiza komandrinda vai CSV. Aiz „--” viss ir argumenti.\n"
               "Sīkāk: man kvikods-cli");

    const std::string names = cliKindList() + ", " + std::string(BATCH_COMMAND) + ", " + std::string(SHEET_COMMAND) + ", " +
                              std::string(READ_COMMAND);
    CommandFilter filter;
    if (argc > 1) {
        const std::string_view first = argv[1];
        if (cliKindNamed(first) || first == BATCH_COMMAND || first == SHEET_COMMAND || first == READ_COMMAND) filter.only = first;
    }
    std::vector<RegisteredCommand> commands;
    // --version first needs none of the commands; setting them all up would
    // be most of its run.
    if (argc <= 1 || std::string_view(argv[1]) != "--version") {
        addCodeCommands(app, commands, filter);
        addBatchCommand(app, commands, filter);
        addSheetCommand(app, commands, filter);
        addReadCommand(app, commands, filter);
    }
    for (const RegisteredCommand& entry : commands) {
        entry.app->group(SUBCOMMANDS_GROUP);
        entry.app->set_help_flag("-h,--help", "parāda šo palīdzību");
    }

    std::vector<std::string> afterOptionsEnd;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--") continue;
        afterOptionsEnd.assign(argv + i + 1, argv + argc);
        break;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (dynamic_cast<const CLI::CallForVersion*>(&error) != nullptr) {
            std::cout << error.what() << '\n';
            return EXIT_ALL_GOOD;
        }
        if (error.get_exit_code() == 0) {
            // --help and --version: the text goes to standard output.
            return app.exit(error, std::cout, std::cerr);
        }
        const bool noCommand = std::string(error.what()).rfind("A subcommand", 0) == 0;
        if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && noCommand) {
            if (argc > 1 && argv[1][0] != '-') {
                return reportUsage("nezināma komanda „" + std::string(argv[1]) + "” (der: " + names + ")");
            }
            // "kvikods-cli --foo": the unknown option is what is wrong, not the missing command.
            if (auto why = leftoverMessage(app.remaining(), afterOptionsEnd)) return reportUsage(*why + helpHint({}));
        }
        return reportUsage(latvianParseError(error, names, filter.only));
    }
    for (const RegisteredCommand& entry : commands) {
        if (!entry.app->parsed()) continue;
        if (auto why = leftoverMessage(entry.app->remaining(), afterOptionsEnd)) return reportUsage(*why + helpHint(filter.only));
        if (auto why = leftoverMessage(app.remaining(), afterOptionsEnd)) return reportUsage(*why + helpHint(filter.only));
        try {
            const int code = entry.command->run();
            finishQtModule();
            return code;
        } catch (const std::bad_alloc&) {
            reportInfo("nepietiek atmiņas");
            return EXIT_SOME_FAILED;
        } catch (const std::system_error& error) {
            // A thread that could not be started.
            reportInfo("iekšēja kļūda: " + systemMessage(error.code().value()));
            return EXIT_SOME_FAILED;
        } catch (const std::exception&) {
            reportInfo("iekšēja kļūda");
            return EXIT_SOME_FAILED;
        }
    }
    return EXIT_USAGE;
}
