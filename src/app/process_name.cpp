// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_name.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kvikods {

QString processName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

} // namespace kvikods
