// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kvikods {

// The file name of the running executable, which Qt takes as the application name.
QString processName();

} // namespace kvikods
