#pragma once
// `kvikods-cli batch`: one file per CSV row, made on every core.
//
// The file is read twice. The first pass checks every row (columns, kinds,
// values, UTF-8, quotes) and counts them, so a usage or CSV error is reported
// before anything is written. The second pass streams the rows to a fixed pool
// of workers through a bounded window; each file is written under a hidden
// temporary name and renamed into place. Failed rows are reported in line
// order, and the other rows still get their files, unless the folder fills
// up (no space, no quota, a read-only file system): then the batch stops
// with one message and exit code 1, leaving only whole files.

#include "batch_columns.h"

#include <string>

namespace kvikods::cli {

struct BatchRequest {
    std::string csvPath; // "-" reads standard input
    std::string folder;
    BatchDefaults defaults;
    unsigned jobs = 0; // 0: every core this process may run on
    bool force = false;
    bool quiet = false;
};

// 0: every row written; 1: some rows failed; 2: usage or CSV error.
int runBatch(const BatchRequest& request);

// The cores this process may run on (taskset and cgroups included).
unsigned availableCores();

} // namespace kvikods::cli
