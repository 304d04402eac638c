// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A QGuiApplication on the offscreen platform for fuzzers that need fonts or
// Qt's image plugins; no display is needed. Call from LLVMFuzzerInitialize.

#include <QGuiApplication>

namespace kvikods::fuzz {

inline void startOffscreenGui(char* programName)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps argc and argv and may take arguments it knows out of them,
    // so it gets a copy holding the program name only.
    static int qtArgc = 1;
    static char* qtArgv[] = {programName, nullptr};
    static QGuiApplication* application = new QGuiApplication(qtArgc, qtArgv);
    (void)application;
}

} // namespace kvikods::fuzz
