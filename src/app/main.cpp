// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_answer.h"
#include "app/kvikods_app.h"
#include "platform/font_config_warm_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto answered = kvikods::answerWithoutWindow(argc, argv)) {
        return *answered;
    }
    // The window's first text needs the font configuration; it is read while
    // Qt connects to the display.
    kvikods::FontConfigWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    kvikods::KvikodsApp app;
    app.start();
    return QApplication::exec();
}
