// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The version of a QR symbol from what a decoder reports: its error-correction
// level and the number of data codewords it carried. For each level that
// number grows strictly with the version, so it names the version exactly.

#include "compose/kinds.h"

#include <optional>

namespace kvikods {

// 1..40, or absent when no version has that many data codewords at `level`.
std::optional<int> versionFromDataCodewords(Correction level, int dataCodewords);

} // namespace kvikods
