// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kvikods {

// A printer chosen in the print dialog.
struct PrinterChoice {
    QString name; // the print system's name for it
    int copies = 1;
};

} // namespace kvikods
