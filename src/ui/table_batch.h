// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The batch core as the table window uses it: the CLI's own columns, rules,
// names and output folder.

#include "batch/batch_columns.h"
#include "batch/csv_reader.h"
#include "batch/csv_source.h"
#include "batch/file_names.h"
#include "batch/output_folder.h"
