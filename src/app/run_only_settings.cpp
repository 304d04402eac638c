// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_only_settings.h"

#include <QDir>
#include <QSettings>

namespace kvikods {

namespace {

// Where nothing can ever be written: no folder can be made under a device.
const char* const NOWHERE = "/dev/null/kvikods";

QString folderPattern() { return QDir::tempPath() + QStringLiteral("/kvikods-settings-XXXXXX"); }

} // namespace

// Not $XDG_RUNTIME_DIR: it lives for the whole login session, so the folders
// would carry over from one run to the next.
RunOnlySettings::RunOnlySettings() : folder_(folderPattern())
{
    // Without a folder of its own the run stores nothing at all, rather than
    // falling back to the user's configuration.
    const QString path = folder_.isValid() ? folder_.path() : QString::fromLatin1(NOWHERE);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

} // namespace kvikods
