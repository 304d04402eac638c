// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reasons, in Latvian, for which the file writer leaves what stands at a
// name alone. Both the window and the command line show them.

namespace kvikods {

// A file whose mode has no write bit: the user made it read-only so that it
// stays as it is, and neither a save nor --force replaces it.
inline constexpr const char* READ_ONLY_FILE_REASON =
    "fails ir tikai lasāms (lai to aizstātu, vispirms atļauj tajā rakstīt)";

// A device, FIFO or socket where a batch wants to put a file of its own.
inline constexpr const char* NOT_A_FILE_REASON = "ar šo nosaukumu jau ir ierīce vai kanāls, ne fails";

} // namespace kvikods
