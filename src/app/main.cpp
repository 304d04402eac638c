// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_answer.h"
#include "app/kvikods_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto answered = kvikods::answerWithoutWindow(argc, argv)) {
        return *answered;
    }
    QApplication application(argc, argv);
    kvikods::KvikodsApp app;
    app.start();
    return QApplication::exec();
}
