// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a user is told when an image gives no code: the window's alert and
// error line, and the command line's messages, use these same words.

#include "read_failure.h"

#include <string>

namespace kvikods {

inline constexpr const char* OPEN_FAILED_TITLE = "Neizdevās atvērt attēlu";
inline constexpr const char* NO_CODE_MESSAGE = "❗ Attēlā netika atrasts QR kods.";
inline constexpr const char* TOO_LARGE_MESSAGE = "Attēls ir pārāk liels: tajā ir vairāk nekā 64 megapikseļi.";
inline constexpr const char* DAMAGED_MESSAGE = "Fails nav attēls vai ir bojāts.";

struct ReadFailureText {
    // The alert's title; empty when there was an image but no code in it,
    // which the window shows in its error line instead.
    std::string title;
    std::string message;
    // Both on one line, as the command line prints it.
    std::string line() const { return title.empty() ? message : title + ": " + message; }
};

ReadFailureText readFailureText(const ReadFailure& failure);

} // namespace kvikods
