// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system's reason for a failed file operation, in Latvian, for the window
// and the command line alike. No Qt.

#include <string>

namespace kvikods {

// The common errno values in Latvian words ("nav atļaujas"), lower case and
// without a full stop, for use after a colon; any other as "sistēmas kļūda"
// and its symbolic name (EWHATEVER), never in English.
std::string systemMessage(int error);

} // namespace kvikods
