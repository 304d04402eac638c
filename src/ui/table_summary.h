// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Latvian texts that count rows: the window's count of rows in error and
// the summary at the end of a run, each number agreeing with its words.

#include "table_job.h"

#include <cstddef>
#include <string>

namespace kvikods {

// "2 rindas ar kļūdām", or "Visas rindas ir derīgas" when there is none.
std::string rowErrorsText(std::size_t errors);

// "Izveidoti 22 kodi, 2 lapas; 1 rinda ar kļūdu izlaista." The pages are
// counted for a PDF only.
std::string runSummary(const TableJobResult& result, TableJob::Output output);

} // namespace kvikods
