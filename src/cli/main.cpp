// kvikods-cli: the app's codes from the command line, one at a time or a
// whole CSV at once, and the codes in images read back.

#include "cli_kind.h"
#include "code_output.h"
#include "command.h"
#include "exit_codes.h"
#include "latvian_cli.h"
#include "messages.h"
#include "qt_module_loader.h"
#include "version/version.h"


#include <iostream>
#include <string_view>

using namespace kvikods::cli;

int main(int argc, char** argv)
{
    const std::string versionText = "kvikods-cli " + std::string(kvikods::VERSION);
    // The commonest probe of all is answered before any parser is set up.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << versionText << '\n';
        return EXIT_ALL_GOOD;
    }
    CLI::App app("Kvikods QR kodi no komandrindas: viens kods vai katrai CSV rindai savs.", "kvikods-cli");
    app.formatter(latvianFormatter());
    app.option_defaults()->group(OPTIONS_GROUP);
    app.set_help_flag("-h,--help", "parāda šo palīdzību");
    app.set_version_flag("--version", versionText, "parāda versiju");
    app.require_subcommand(1);
    // Unknown arguments are gathered and reported below, first one first.
    app.allow_extras();
    app.footer("Izeja: 0 — viss izdevās, 1 — kāds kods neizdevās, 2 — nepareiza komandrinda vai CSV.\n"
               "Sīkāk: man kvikods-cli");

    const std::string names = cliKindList() + ", " + std::string(BATCH_COMMAND) + ", " + std::string(READ_COMMAND);
    CommandFilter filter;
    if (argc > 1) {
        const std::string_view first = argv[1];
        if (cliKindNamed(first) || first == BATCH_COMMAND || first == READ_COMMAND) filter.only = first;
    }
    std::vector<RegisteredCommand> commands;
    // --version first needs none of the commands; setting them all up would
    // be most of its run.
    if (argc <= 1 || std::string_view(argv[1]) != "--version") {
        addCodeCommands(app, commands, filter);
        addBatchCommand(app, commands, filter);
        addReadCommand(app, commands, filter);
    }
    for (const RegisteredCommand& entry : commands) {
        entry.app->group(SUBCOMMANDS_GROUP);
        entry.app->set_help_flag("-h,--help", "parāda šo palīdzību");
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
        if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && noCommand && argc > 1 && argv[1][0] != '-') {
            return reportUsage("nezināma komanda „" + std::string(argv[1]) + "” (der: " + names + ")");
        }
        return reportUsage(latvianParseError(error, names));
    }
    for (const RegisteredCommand& entry : commands) {
        if (!entry.app->parsed()) continue;
        std::vector<std::string> extras = entry.app->remaining();
        if (extras.empty()) extras = app.remaining();
        if (!extras.empty()) return reportUsage("nezināms arguments: " + extras.front() + " (palīdzība: kvikods-cli --help)");
        try {
            const int code = entry.command->run();
            finishQtModule();
            return code;
        } catch (const std::exception& error) {
            // Only a failed allocation or thread start gets here.
            return reportUsage("iekšēja kļūda: " + std::string(error.what()));
        }
    }
    return EXIT_USAGE;
}
