// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why an image file gave no code.

#include <string>

namespace kvikods {

struct ReadFailure {
    enum class Kind {
        cannotOpen, // the file could not be opened or read
        notAnImage, // not an image of a known type, or damaged
        tooLarge,   // claims more pixels than we are willing to allocate
        noCode,     // an image, but no QR code was found in it
        noReader,   // the code reader is missing or of another build: an installation fault
    };
    Kind kind;
    // Why, in Latvian, for cannotOpen, notAnImage and noReader; empty otherwise. A
    // failed system call gives the shared words for its errno.
    std::string systemMessage;
    int error = 0; // the errno value behind a cannotOpen, if a system call failed
};

} // namespace kvikods
