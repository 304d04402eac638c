// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few calls of the print system's library (CUPS) that printing a finished
// PDF needs, opened at the first print: linked at start, the library and its
// TLS, Kerberos and crypto dependencies would cost every start-up of the window.

#include <cups/cups.h>

#include <optional>

namespace kvikods {

struct CupsCalls {
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsPrintFile) printFile;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsLastErrorString) lastErrorString;
};

// The CUPS library of this soname (e.g. "libcups.so.2"), found the way the
// loader finds any system library, and kept loaded for the rest of the run;
// nothing when it, or one of the calls, is not there.
std::optional<CupsCalls> openCupsLibrary(const char* soname);

} // namespace kvikods
