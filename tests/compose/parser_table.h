// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The payloads of the payload parser's own tables, for the tests that hold
// the parser against another reader.

#include <string>
#include <vector>

namespace kvikods {

// Every row's payload, and the code of every round-trip row's form.
std::vector<std::string> parserTablePayloads();

} // namespace kvikods
