// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_messages.h"

namespace kvikods {

// noCode and tooLarge get fixed words and ignore systemMessage; the other kinds show the reason
// they carry.
ReadFailureText readFailureText(const ReadFailure& failure)
{
    switch (failure.kind) {
    case ReadFailure::Kind::noCode: return {{}, NO_CODE_MESSAGE};
    case ReadFailure::Kind::tooLarge: return {OPEN_FAILED_TITLE, TOO_LARGE_MESSAGE};
    case ReadFailure::Kind::cannotOpen:
    case ReadFailure::Kind::notAnImage:
    case ReadFailure::Kind::noReader: break;
    }
    // decodePngToGrey and decodeJpegToGrey give notAnImage with no reason, so the general message
    // stands in.
    return {OPEN_FAILED_TITLE, failure.systemMessage.empty() ? std::string(DAMAGED_MESSAGE) : failure.systemMessage};
}

} // namespace kvikods
