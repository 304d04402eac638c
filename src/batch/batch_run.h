// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A batch's two passes over a CSV: one file per row, made on every core.
//
// The first pass checks every row (columns, kinds, values, UTF-8, quotes) and
// counts them, so a bad CSV is refused before anything is written. The second
// pass streams the rows to a fixed pool of workers through a bounded window;
// each file is written by the folder's atomic writer. Failed rows are handed
// back in line order, and the other rows still get their files, unless the
// folder fills up (no space, no quota, a read-only file system): then the
// rows still waiting are dropped, leaving only whole files.

#include "batch_columns.h"
#include "code_format.h"
#include "csv_source.h"
#include "output_folder.h"

#include "compose/form_state.h"
#include "make_code/make_code.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace kvikods::batch {

// What a CSV's first pass found wrong: the line (0: the file as a whole) and
// the Latvian reason.
struct CsvProblem {
    std::size_t line = 0;
    std::string message;
    bool empty = false; // not even a header row
};

struct BatchPlan {
    BatchColumns columns;
    std::size_t rows = 0;
    bool captions = false; // some row asks for a caption
};

// The first pass, from the source's current position: nothing is written.
std::variant<BatchPlan, CsvProblem> planBatch(CsvSource& source, const BatchDefaults& defaults);

// A code file's bytes, or the app's message. Each front end brings its own
// way to draw a caption; called from several threads at once.
using CodeFile = std::variant<std::string, CodeFailure>;
using MakeCodeFile = std::function<CodeFile(const FormState& form, ImageFormat format)>;

struct RowFailure {
    std::size_t line = 0;
    std::string message; // Latvian, without the line
    bool exists = false;     // the name was taken and not to be replaced
    bool folderFull = false; // no later file can land either: the rest are dropped
};

// What the pool tells its front end, one call at a time, in line order, from
// whichever thread retired the rows.
class BatchEvents {
public:
    virtual ~BatchEvents() = default;
    virtual void rowFailed(const RowFailure& failure) = 0;
    // `count` more rows are done, written or not.
    virtual void rowsDone(std::size_t count) = 0;
    // Asked between rows: true stops handing out rows; those in flight finish.
    virtual bool cancelled() const { return false; }
};

struct BatchRun {
    std::size_t written = 0;
    std::size_t failed = 0;      // rows never handed out after a full folder included
    bool folderFull = false;
    bool cancelled = false;
    std::optional<CsvProblem> changed; // the file no longer reads as the first pass found it
    bool noThreads = false;            // the system gave not a single worker
};

struct PoolOptions {
    unsigned jobs = 0; // 0: every core this process may run on
    bool replace = false;
};

// The second pass: the source is rewound by the caller. `plan` is the first
// pass's; every row is made by `make` and written into `folder`.
BatchRun runRows(CsvSource& source, const BatchPlan& plan, const BatchDefaults& defaults, const OutputFolder& folder,
                 const PoolOptions& options, const MakeCodeFile& make, BatchEvents& events);

// The cores this process may run on (taskset and cgroups included).
unsigned availableCores();

} // namespace kvikods::batch
