// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_answer.h"

#include "version/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <string>

namespace kvikods {

namespace {

constexpr char USAGE[] =
    "Lietošana: kvikods [Qt opcija ...]\n"
    "QR kodu ģenerators ar latvisku saskarni: Wi-Fi tīkli, saites, teksts,\n"
    "zvani un SMS, kontakti un vietas.\n"
    "\n"
    "Opcijas:\n"
    "  -h, --help     Parāda šo palīdzību un beidz.\n"
    "  -v, --version  Parāda versiju un beidz.\n"
    "\n"
    "Der arī opcijas, ko pieņem ikviena Qt programma, piemēram:\n"
    "  -platform <nosaukums>  Qt platformas spraudnis: xcb, wayland, offscreen.\n"
    "  -style <nosaukums>     Qt stils, piemēram, Fusion.\n"
    "\n"
    "Vairāk: man kvikods. Komandrindai: kvikods-cli --help.\n";

int print(const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // A full disk or a closed pipe is a failure, not an answer given.
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style); read that
    // way they stay whole instead of turning into bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Unknown options are Qt's, or QApplication's to refuse; they are no
    // reason to skip a --help given beside them.
    (void)parser.parse(arguments);

    if (parser.isSet(help)) {
        return print(USAGE);
    }
    if (parser.isSet(version)) {
        return print("kvikods " + std::string(VERSION) + "\n");
    }
    return std::nullopt;
}

} // namespace kvikods
