#pragma once
// The batch core as the table window sees it: the one place that names it.

#include "cli/batch_columns.h"
#include "cli/csv_reader.h"
#include "cli/csv_source.h"
#include "cli/file_names.h"
#include "cli/output_folder.h"

namespace kvikods {
namespace batch = kvikods::cli;
} // namespace kvikods
