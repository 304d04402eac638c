// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few calls of libcsv that reading a CSV needs, opened at the first read:
// linked at start, the library would cost every start-up of both programs,
// though most runs read no CSV at all.

#include <csv.h>

#include <string>
#include <variant>

namespace kvikods::batch {

struct CsvCalls {
    decltype(&::csv_init) init;
    decltype(&::csv_set_delim) setDelim;
    decltype(&::csv_set_space_func) setSpaceFunc;
    decltype(&::csv_parse) parse;
    decltype(&::csv_fini) fini;
    decltype(&::csv_error) error;
    decltype(&::csv_free) free;
};

// The calls, or the Latvian reason they cannot be had.
using CsvLibrary = std::variant<CsvCalls, std::string>;

// The libcsv of this soname (e.g. "libcsv.so.3"), found the way the loader
// finds any system library, and kept loaded for the rest of the run.
CsvLibrary openCsvLibrary(const char* soname);

// The libcsv the program was built against, opened once, by whichever
// thread asks first.
const CsvLibrary& csvLibrary();

} // namespace kvikods::batch
