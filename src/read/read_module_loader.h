// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The code reader: the one linked into this program if there is one (tests
// link it), or else the module, found by an absolute path derived from this
// program's own file (loading/own_module.h). Qt-free.

#include "read_failure.h"
#include "read_module.h"

#include <string>
#include <variant>

namespace kvikods {

// The reader, or the Latvian reason it cannot be had: a module that is missing,
// will not load or is of another build is an installation fault. Loaded on the
// first call, from any thread, and kept; later calls give the same answer.
std::variant<const ReadModule*, std::string> codeReader();

// That reason as a read's failure.
inline ReadFailure readerFault(std::string why) { return {ReadFailure::Kind::noReader, std::move(why)}; }

} // namespace kvikods
