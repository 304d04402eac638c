// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Nothing the program or Qt's dialogs remember is kept between runs. Qt's
// file dialog writes the folders last visited into QSettings' user scope
// when it closes; while one of these lives, that scope is a folder made for
// this run alone, removed with it. Make it before any dialog opens, and let
// it outlive every dialog and window.

#include <QTemporaryDir>

namespace kvikods {

class RunOnlySettings {
public:
    RunOnlySettings();

    RunOnlySettings(const RunOnlySettings&) = delete;
    RunOnlySettings& operator=(const RunOnlySettings&) = delete;

private:
    QTemporaryDir folder_;
};

} // namespace kvikods
